#pragma once
// Whether the entry at a path now is the one a journal line recorded: the
// undo's identity rule, and the line's identity taken from an entry.

#include "core/engine/record/journal_text.h"
#include "core/files/file_system.h"

namespace kaeru {

// Whether what stands at a path now is the entry a journal line recorded.
enum class RecordedEntry {
    same,
    another,     // another entry took the name since
    changedSince // the file's content changed since the run
};

// The identity rule of the undo. A line of the pair alone tells nothing and
// passes. Otherwise the volume must be the same, and the file index too
// where the volume keeps indexes through a rename (`indexSurvivesRename`)
// or where the line has no stamp to decide instead. With a stamp the kind
// must agree; a folder whose index is kept is then the same whatever its
// times. Otherwise the creation time must agree, and for a file the size and
// last-write time, whose difference is told as a change since the run.
RecordedEntry compareWithRecord(const JournalEntry& recorded, const FolderEntry& now,
                                bool indexSurvivesRename);

// The journal line's identity and stamp taken from what the listing or a
// probe showed of the entry.
void recordEntry(JournalEntry& line, const FolderEntry& entry);

} // namespace kaeru
