#pragma once
// Renaming every entry of a same-folder run: the names the folder listing
// shows free are taken at once, without a probe each, and the window is kept
// alive by time instead of by a count of entries.

#include "core/app/app_state.h"
#include "core/engine/journal.h"
#include "core/engine/renaming.h"

#include <string>
#include <vector>

namespace kaeru {

class FileSystem;
class UserInterface;

// Milliseconds from some fixed moment; the default is the steady clock.
using MsClock = long long (*)();
long long steadyMs();

// The longest stretch of renaming between two dispatches of window events
// (and updates of the progress title), short of the entry under way.
constexpr long long dispatchEveryMs = 25;

// Renames `entries` (full paths in one folder, the current folder) in order,
// each to its target or, when that name is taken, to the first numbered name
// that no entry of the folder holds and that is none of the program's own
// paths, recording each rename in `journal` first and each outcome in `logs`.
// Stops before the next entry once a close request has arrived (counted as
// stopped), or when the journal could not take a rename and the user chose to
// stop. False when that happened before anything was renamed.
bool renameBatch(AppState& state, FileSystem& files, UserInterface& ui,
                 const std::vector<std::string>& entries, const std::string& newExt, RunLogs& logs,
                 RunJournal& journal, MsClock clock = steadyMs);

} // namespace kaeru
