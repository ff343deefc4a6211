#include "core/engine/undo.h"

#include "core/app/texts.h"
#include "core/engine/closing_notice.h"
#include "core/engine/file_system.h"
#include "core/engine/notice_parts.h"
#include "core/engine/path_parts.h"
#include "core/engine/plan_question.h"
#include "core/engine/rename_road.h"
#include "core/engine/request_validation.h"
#include "core/engine/result_report.h"
#include "core/engine/user_interface.h"

namespace kaeru {

namespace {

// The notice follows the counts: all back, some left, none back, or
// stopped by a close request; with the warning icon whenever an entry was
// left where it is.
ClosingNotice undoNotice(const AppState& state, const RunCounts& counts, std::size_t notReached) {
    const TextLines& lines = state.resourceLines;
    const MessageTable& m = state.messageTable;
    const std::size_t left = counts.failed + notReached;
    const std::string counted = "\r\n" + lines.line(text::undoneCountLabel) +
                                countText(state, counts.renamed) + "\r\n" +
                                lines.line(text::notUndoneCountLabel) + countText(state, left);
    if (left == 0)
        return {lines.line(text::undoFinished) + counted, "", styleOk,
                m[msg::statusPrefix] + lines.line(text::undoFinishedStatus)};
    const std::size_t lead = counts.stopped        ? text::undoStopped
                             : counts.renamed == 0 ? text::undoNoneBack
                                                   : text::undoSomeLeft;
    return {lines.line(lead) + counted + "\r\n" + lines.line(text::sameFolderReport), "",
            styleOk | styleWarningIcon, m[msg::statusPrefix] + lines.line(text::undoLeftStatus)};
}

// True when the run's entry never left its old name: the journal took the
// rename and the process ended before it was done.
bool neverRenamed(FileSystem& files, const JournalEntry& entry) {
    EntryId there;
    return entry.identified && files.identify(entry.oldPath, there) && there == entry.id;
}

// Puts one entry back; true when it has its old name again.
bool putBack(RenamePass& pass, const JournalEntry& entry) {
    FileSystem& files = pass.files;
    const MessageTable& m = pass.state.messageTable;
    if (!files.exists(entry.newPath)) {
        // Nothing to put back and nothing to tell: the entry has its name.
        if (neverRenamed(files, entry)) return true;
        // Moved or deleted since.
        appendToLog(m, pass.logs, entry.newPath, false, entry.oldPath);
        return false;
    }
    EntryId now;
    if (entry.identified && (!files.identify(entry.newPath, now) || now != entry.id)) {
        // Another entry took the name since: it is not the run's to move.
        appendToLog(m, pass.logs, entry.newPath, false, entry.oldPath,
                    pass.state.resourceLines.line(text::notTheRenamedEntry));
        return false;
    }
    return renameEntry(pass, entry.newPath, entry.oldPath, nullptr) == EntryOutcome::renamed;
}

} // namespace

std::vector<JournalEntry> undoableRenames(const AppState& state, FileSystem& files) {
    if (journalOutdated(state, files)) return {};
    return readJournal(state, files);
}

bool canUndo(const AppState& state, FileSystem& files) {
    return !undoableRenames(state, files).empty();
}

void runUndo(AppState& state, FileSystem& files, UserInterface& ui, MsClock clock) {
    const InProgramFolder inProgramFolder(state, files);
    const std::vector<JournalEntry> entries = undoableRenames(state, files);
    if (entries.empty()) {
        ui.messageBox(state.resourceLines.line(text::nothingToUndo), "", styleOk);
        return;
    }
    const PlanQuestion question = undoQuestion(state, entries, ui.questionLines());
    if (!consents(ui.askWithList(question.text, question.rows))) return;

    // An undo takes no numbered name and records nothing of its own: what it
    // could not put back stays in the journal as it was.
    RunJournal noJournal;
    ProbedNames names(state, files);
    RunPacing pacing(state, ui, entries.size(), text::undoProgress, clock);
    RenamePass pass{state, files, ui, noJournal, names, pacing, {}};
    std::vector<bool> back(entries.size(), false);
    std::size_t done = 0;
    for (; done < entries.size(); ++done) {
        if (ui.closeRequested()) {
            pass.logs.counts.stopped = true;
            break;
        }
        const std::size_t i = entries.size() - 1 - done; // last rename first
        back[i] = putBack(pass, entries[i]);
        pacing.entryDone(done + 1);
    }

    std::vector<JournalEntry> left;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!back[i]) left.push_back(entries[i]);
    }
    rewriteJournal(state, files, left);
    reportAndTell(state, files, ui, pass.logs,
                  undoNotice(state, pass.logs.counts, entries.size() - done));
}

} // namespace kaeru
