#pragma once
// The hand-over: what a later copy of the program, started from the same
// folder, sends the copy that runs (as copied data, WM_COPYDATA): the paths
// it was given and how many names it could not take. Any process can send
// such data, so the copy that runs takes only a well-formed hand-over, and
// nothing at all of one that is not.
//
// Its bytes are UTF-16 code units in the machine's order: the count of the
// names refused, when the later copy started (four units of 16 bits, the
// lowest first), then each path ended by a NUL.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kaeru {

// Tells a hand-over apart from any other copied data: "KAER".
constexpr std::uintptr_t handOverTag = 0x4B414552;

// The most code units a hand-over holds. A command line of 32767 characters
// names at most 16384 paths, each of at most 259 units and its NUL, so no
// copy hands over more; larger data is no hand-over.
constexpr std::size_t longestHandOver = std::size_t{1} << 23;

// The units in front of the paths: the count and the start.
constexpr std::size_t handOverHeader = 1 + 4;

struct HandOver {
    std::vector<std::u16string> paths;
    // When the later copy started, in milliseconds of the system clock.
    long long startedMs = 0;
    // Names the later copy could not take, and paths here that no file
    // system can hold (a control character): both are told as names the
    // program cannot take.
    std::size_t refused = 0;
};

// The hand-over in `size` bytes at `data`, copied data tagged `tag`. False,
// with `handOver` untouched, when it is not a well-formed one: another tag,
// no data, an odd count of bytes, fewer units than its header, more than
// longestHandOver, or a last path without its ending NUL. Empty paths are
// passed over.
bool decodeHandOver(std::uintptr_t tag, const void* data, std::size_t size, HandOver& handOver);

// The code units a later copy started at `startedMs` sends for `paths` and
// the count of `refused` names (counted up to 0xFFFF).
std::u16string encodeHandOver(const std::vector<std::u16string>& paths, std::size_t refused,
                              long long startedMs);

} // namespace kaeru
