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
class RunPacing;
class TakenNames;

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
// carrying `newExt`) with the names `names` tells taken, the program's own
// among them. `names` is the plan's own, of the kind the run will use: the
// plan moves the entries in it as the run would.
// With `pacing`, the window is kept alive as a run keeps it: after each
// entry and each taken numbered name.
Plan planRenames(FileSystem& files, TakenNames& names, const std::vector<std::string>& sources,
                 const std::string& newExt, RunPacing* pacing = nullptr);

// The plan's renames as a question's list shows them: the name, the name it
// will get, the folder.
std::vector<QuestionRow> questionRows(const std::vector<PlannedRename>& renames);

} // namespace kaeru
