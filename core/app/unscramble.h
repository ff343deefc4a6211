#pragma once
// The stored form of an embedded resource: hexadecimal digits cut into
// chunks, each byte exclusive-or a key of the resource.

#include <cstddef>
#include <string>
#include <vector>

namespace kaeru {

struct HexChunkSet {
    const char* const* chunks;
    std::size_t chunkCount;
    int chunkLength;
    unsigned char resourceKey;
};

// Turns a chunk set back into its bytes. A character that is not a hex digit
// counts as the digit 0; an odd last digit is dropped.
std::vector<unsigned char> unscramble(const HexChunkSet& set);

} // namespace kaeru
