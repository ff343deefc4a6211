#pragma once
// The names a rename gives: the entry with its extension replaced, or a
// numbered alternative when that name is taken.

#include <string>

namespace kaeru {

// What stands around the number of a numbered name.
constexpr char numberOpen[] = "(";
constexpr char numberClose[] = ")";

// `source` with its extension replaced by `newExt`.
std::string targetPath(const std::string& source, const std::string& newExt);

// The numbered alternative of the target: "a.txt" to ".log" with n = 2 gives
// "a(2).log".
std::string numberedPath(const std::string& source, long long n, const std::string& newExt);

// The longest full path and the longest name (last component) the program's
// calls accept, in bytes: a rename past them could make a name that the same
// calls cannot rename back.
constexpr std::size_t longestPath = 259; // MAX_PATH less its terminating zero
constexpr std::size_t longestName = 255;

// True when a rename may give `path`: not past either limit.
bool fitsPathLimit(const std::string& path);

// True when `given` names a path past either limit: `full` is it resolved,
// or empty where it could not be (the calls refuse a path that long), and
// the path as given is judged then.
bool pastPathLimit(const std::string& given, const std::string& full);

} // namespace kaeru
