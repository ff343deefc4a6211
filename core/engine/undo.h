#pragma once
// Undoing the last run from its journal, also in a later start of the
// program: each entry goes back to its old name, last rename first, when it
// still stands under its new name, is still the entry the run renamed (by
// its identity) and its old name is free. Nothing is ever overwritten; an
// entry that cannot go back stays where it is, is listed in the report and
// stays in the journal for a later undo to try again. An entry that still
// stands under its old name, its rename recorded but never done (the process
// ended between the two), has nothing to go back and leaves the journal.

#include "core/app/app_state.h"
#include "core/engine/journal.h"
#include "core/engine/run_pacing.h"

#include <string>
#include <vector>

namespace kaeru {

class FileSystem;
class UserInterface;

// What an undo would put back: the journal's renames, none while the journal
// is known to be outdated.
JournalRecords undoableRenames(const AppState& state, FileSystem& files);

// True when there is something to undo.
bool canUndo(const AppState& state, FileSystem& files);

// Asks, puts the names back with their progress in the status title, writes
// the undo's own report in place of the run's, keeps in the journal what was
// not put back and tells the counts. A close request stops it after the
// entry under way. With nothing to undo it only says so.
void runUndo(AppState& state, FileSystem& files, UserInterface& ui, MsClock clock = steadyMs);

} // namespace kaeru
