#pragma once
// Undoing the last run from its journal, also in a later start of the
// program: each entry goes back to its old name, last rename first, when it
// still stands under its new name and its old name is free. Nothing is ever
// overwritten; an entry that cannot go back stays where it is and is listed
// in the report.

#include "core/app/app_state.h"
#include "core/engine/journal.h"

#include <string>
#include <vector>

namespace kaeru {

class FileSystem;
class UserInterface;

// The question asked before an undo: how many entries, and from which
// extension back to which (those of the run's first rename).
std::string undoQuestion(const AppState& state, const std::vector<JournalEntry>& entries);

// The extension a rename gave, as the user typed it: what follows the old
// name's stem, without the number of a numbered name.
std::string appliedExtension(const MessageTable& messages, const JournalEntry& entry);

// Asks, puts the names back, writes the undo's own report in place of the
// run's, empties the journal and tells the counts. With nothing to undo it
// only says so.
void runUndo(AppState& state, FileSystem& files, UserInterface& ui);

// True when the journal holds a rename to put back.
bool canUndo(const AppState& state, FileSystem& files);

} // namespace kaeru
