#pragma once
// A request made into a plan before anything is asked: every entry with the
// name it will get as the folders stand now. The plan gives names the way a
// run does: the target when it is free, else the first free numbered name;
// a name an earlier entry of the plan will take counts as taken, and one it
// leaves counts as free. Entries no name can be given are known here too.

#include "core/app/app_state.h"
#include "core/engine/user_interface.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kaeru {

class FileSystem;

struct PlannedRename {
    std::string source; // full path, as it is now
    std::string target; // full path it will get
};

// An entry that cannot be renamed, and the text line that says why.
struct UnnamedEntry {
    std::string source;
    std::size_t reason;
};

struct Plan {
    std::vector<PlannedRename> renames; // in the order of the run
    std::vector<UnnamedEntry> unnamed;  // in the same order
};

// Plans `sources` (full paths, in the order of the run, none of them already
// carrying `newExt`) with the names their folders' listings show taken and
// the program's own names, which are never given.
Plan planRenames(const AppState& state, FileSystem& files, const std::vector<std::string>& sources,
                 const std::string& newExt);

// The plan's renames as a question's list shows them: the name, the name it
// will get, the folder.
std::vector<QuestionRow> questionRows(const std::vector<PlannedRename>& renames);

} // namespace kaeru
