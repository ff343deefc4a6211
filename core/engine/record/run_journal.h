#pragma once
// The journal of the run under way: replaced by the run's first rename, a
// line before each rename and one after a rename that failed, the trouble
// that keeps it from being written told in the question, and the question
// when it fails during the run.

#include "core/app/text_catalogue.h"
#include "core/engine/base/engine_context.h"
#include "core/files/file_system.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kaeru {

// What keeps the journal from being written, found before a run asks its
// question: the file (the journal, or the mark beside it that the run must
// remove) and why.
struct JournalTrouble {
    std::string path;
    RenameError why;
};

// True, with `trouble`, when the run's first rename could not replace the
// journal. Nothing on disk changes.
bool findJournalTrouble(const EngineContext& cx, JournalTrouble& trouble);

// The lines a question adds for it: which file, why, and that the change
// will have no way back.
std::vector<std::string> journalTroubleLines(const TextCatalogue& texts,
                                             const JournalTrouble& trouble);

// The journal of the run under way. It is replaced by the run's first
// rename only: a run that renames nothing leaves the last run's journal as
// it was.
struct RunJournal {
    enum class Phase {
        none,    // the run keeps no journal (an undo)
        toStart, // replaced at the run's first rename
        keeping, // every rename is recorded
        dropped, // the run goes on without a way back
    };
    Phase phase = Phase::none;
    // The user agreed before the question to go on without a way back.
    bool withoutWayBack = false;
    // It failed after its start: the renames after it went unrecorded.
    bool cutShort = false;
    std::size_t unrecorded = 0;
    // Where the run moved the journal out of the way, if it did.
    std::string aside;
    // A rename of the run was made. Until one is, the last run's journal,
    // replaced by the first try, is kept here to be put back.
    bool renamed = false;
    bool earlierKept = false;
    std::string earlier;
    bool keeping() const { return phase == Phase::keeping; }
};

// The journal of a run the user agreed to; `withoutWayBack` when the
// question told of trouble found before it.
RunJournal runJournal(bool withoutWayBack);

// Records a rename about to be tried, with the identity and stamp of the
// entry at `oldPath` where they are known; the run's first replaces the
// journal. When that cannot be done, or a line cannot be written, asks once
// whether to go on without a way back; false on No: the rename must not be
// tried. On Yes the earlier run's journal, or this one cut short, is left
// where no undo takes it, also after a restart.
bool journalRename(const EngineContext& cx, RunJournal& journal, const std::string& oldPath,
                   const std::string& newPath, const FolderEntry* entry);

// Records that the rename just recorded was made.
void journalRenamed(RunJournal& journal);

// Records that the rename just recorded did not happen.
void journalFailedRename(const EngineContext& cx, RunJournal& journal, const std::string& oldPath,
                         const std::string& newPath);

// Called once a run is over: a journal cut short is marked outdated with
// the count of the renames it does not record; a run that renamed nothing
// puts the last run's journal back.
void finishJournal(const EngineContext& cx, RunJournal& journal);

} // namespace kaeru
