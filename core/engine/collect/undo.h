#pragma once
// Undoing the last run from its journal, also in a later start of the
// program: each entry goes back to its old name, last rename first, when it
// still stands under its new name, is still the entry the run renamed (by
// its identity) and its old name is free. Nothing is ever overwritten; an
// entry that cannot go back stays where it is, is listed in the report and
// stays in the journal for a later undo to try again. An entry that still
// stands under its old name, its rename recorded but never done (the process
// ended between the two), has nothing to go back and leaves the journal.
//
// The undo is a shape of its own: its entries are the journal's renames,
// each checked by its identity just before it goes back, and none is given a
// numbered name.

#include "core/app/own_files.h"
#include "core/app/text_catalogue.h"
#include "core/engine/base/engine_context.h"
#include "core/engine/base/request.h"
#include "core/engine/record/journal_text.h"
#include "core/engine/rename/rename_road.h"
#include "core/engine/rename/taken_names.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace kaeru {

class FileSystem;

// What an undo would put back: the journal's renames, none while the journal
// is known to be outdated.
JournalRecords undoableRenames(const EngineContext& cx);

// True when there is something to undo; `outdated` is what the program knows
// of the journal beside its mark on disk.
bool canUndo(FileSystem& files, const TextCatalogue& texts, const OwnFiles& own, bool outdated);

// The undo's entries: the journal's renames whose entries are not back
// already, those that are leaving the journal before the question, which
// lists only what the undo will put back or leave; and in `held`, for each
// of them, the line of the state the undo would leave it in as the folders
// stand now, 0 for one it would put back. Refused when nothing is left to
// undo.
Refused undoEntries(const EngineContext& cx, JournalRecords& entries,
                    std::vector<std::size_t>& held);

// The journal's renames as the road takes them: last rename first, each
// entry from its new name back to its old one.
class UndoRenames : public Renames {
  public:
    explicit UndoRenames(const JournalRecords& records) : records_(records) {}
    std::size_t size() const override { return records_.size(); }
    std::string source(std::size_t i) const override { return entry(i).newPath; }
    std::string target(std::size_t i) const override { return entry(i).oldPath; }
    // The journal line of the road's entry `i`, and its place in the journal.
    const JournalEntry& entry(std::size_t i) const;
    std::size_t recordOf(std::size_t i) const { return records_.size() - 1 - i; }

  private:
    const JournalRecords& records_;
    mutable std::size_t cached_ = static_cast<std::size_t>(-1);
    mutable JournalEntry entry_;
};

// The undo's check of each entry just before it goes back: it must stand
// under its new name, be no own file, and be the very entry the run renamed.
class UndoCheck {
  public:
    UndoCheck(const EngineContext& cx, TakenNames& names) : cx_(cx), names_(names) {}
    // `logs` takes the line of an entry left where it is.
    EntryCheck check(const JournalEntry& entry, RunLogs& logs);
    // The line of the state the undo's list gives the entry, 0 when it
    // would go back; the names move as the undo would move the entry.
    std::size_t stateOf(const JournalEntry& entry);
    // True when the entry stands under its old name again, the very entry the
    // run renamed, and not under its new one: its rename was recorded but
    // never done (the process ended between the two), or an undo ended half
    // way put it back. Nothing is left to put back.
    bool alreadyBack(const JournalEntry& entry);

  private:
    // What keeps the undo from putting an entry back.
    enum class Hindrance {
        none,
        back,    // it stands under its old name again: nothing to do
        gone,    // nothing stands at its new name: moved or deleted since
        own,     // one of the program's own entries
        another, // another entry took the name since: it is not the run's to move
        changed, // the file's content changed since the run
    };
    Hindrance hindranceOf(const JournalEntry& entry);
    // Whether volumes keep file indexes through a rename, asked once a folder.
    bool survivesRename(const std::string& path);

    const EngineContext& cx_;
    TakenNames& names_;
    std::unordered_map<std::string, bool> indexRule_;
};

} // namespace kaeru
