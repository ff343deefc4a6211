#pragma once
// Paths the program keeps for itself (the report, and any other file it
// writes beside it). A rename never takes one of them, even while nothing
// stands there yet, so the program never writes over an entry it has just
// renamed.

#include "core/app/app_state.h"

#include <string>
#include <vector>

namespace kaeru {

class FileSystem;

// Every path the program writes to, as full paths.
std::vector<std::string> ownPaths(const AppState& state);

// True when `a` and `b` resolve to the same full path, letters compared
// without regard to case (double-byte characters whole).
bool samePath(FileSystem& files, const std::string& a, const std::string& b);

// A name is taken when any entry stands there (a file, a folder, a file that
// is locked or cannot be read) or when it is one of the program's own paths.
bool nameTaken(const AppState& state, FileSystem& files, const std::string& path);

} // namespace kaeru
