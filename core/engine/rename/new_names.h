#pragma once
// The names a rename gives, in one home: the entry with its extension
// replaced, or, when that name is taken, the first free numbered
// alternative; and the checks that no name is given empty or past the path
// limit. The plan gives its names here, and so does the road when a name was
// taken since the question.

#include <cstddef>
#include <string>

namespace kaeru {

class FileSystem;
class RunPacing;
class TakenNames;

// What stands around the number of a numbered name.
constexpr char numberOpen[] = "(";
constexpr char numberClose[] = ")";

// The highest number a numbered name is given. Past it the entry fails:
// with a new extension that every numbered name shares whole (one that holds
// a separator, say) the search would never end.
constexpr long long lastNumber = 9999;

// `source` with its extension replaced by `newExt`.
std::string targetPath(const std::string& source, const std::string& newExt);

// The numbered alternative of the target: "a.txt" to ".log" with n = 2 gives
// "a(2).log".
std::string numberedPath(const std::string& source, long long n, const std::string& newExt);

// The longest full path and the longest name (last component) the program's
// calls accept, in UTF-16 code units as Windows counts them (a character
// beyond U+FFFF is two): a rename past them could make a name that the same
// calls cannot rename back.
constexpr std::size_t longestPath = 259; // MAX_PATH less its terminating zero
constexpr std::size_t longestName = 255;

// True when a rename may give `path`: not past either limit.
bool fitsPathLimit(const std::string& path);

// True when `given` names a path past either limit: `full` is it resolved,
// or empty where it could not be (the calls refuse a path that long), and
// the path as given is judged then.
bool pastPathLimit(const std::string& given, const std::string& full);

// The text line that says why no entry may be given `path` (an empty name,
// a path past the limit); 0 when it may.
std::size_t unusableName(const std::string& path);

// True when renaming `source` to `target` changes only the spelling of the
// entry's own name (its letter case) on a file system that ignores case.
bool renamesInPlace(FileSystem& files, const std::string& source, const std::string& target);

// A name chosen for an entry: the full path, its number (0 for the plain
// target), or the text line that says why none could be given, with the
// last name tried as `path`.
struct ChosenName {
    std::string path;
    long long number = 0;
    std::size_t reason = 0;
};

// The one search for a free number: the first numbered name of `source`
// with `newExt`, from the number `from` on, that `names` tells free. Each
// taken one passed over is a step of `pacing`, when given. Every later
// number is as long or longer, so the search ends at the first name past the
// path limit.
ChosenName freeNumberedName(TakenNames& names, const std::string& source, const std::string& newExt,
                            long long from, RunPacing* pacing);

// The name `source` will get as the folders stand now: its target when free,
// the target itself when only the letter case changes, or the first free
// numbered name.
ChosenName chooseName(FileSystem& files, TakenNames& names, const std::string& source,
                      const std::string& newExt, RunPacing* pacing);

} // namespace kaeru
