#include "core/engine/undo.h"

#include "core/app/texts.h"
#include "core/engine/closing_notice.h"
#include "core/engine/file_system.h"
#include "core/engine/notice_parts.h"
#include "core/engine/path_parts.h"
#include "core/engine/rename_road.h"
#include "core/engine/result_report.h"
#include "core/engine/user_interface.h"

namespace kaeru {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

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
                m[msg::statusPrefix] + m[msg::statusFinished]};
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

std::string appliedExtension(const MessageTable& m, const JournalEntry& entry) {
    const std::string stem = pathWithoutExtension(entry.oldPath);
    if (entry.newPath.compare(0, stem.size(), stem) != 0) return pathExtension(entry.newPath);
    std::string rest = entry.newPath.substr(stem.size());
    // A numbered name: "(n)" between the stem and the extension.
    const std::string& open = m[msg::numberOpen];
    const std::string& close = m[msg::numberClose];
    if (rest.compare(0, open.size(), open) == 0) {
        std::size_t i = open.size();
        while (i < rest.size() && isDigit(rest[i]))
            ++i;
        if (i > open.size() && rest.compare(i, close.size(), close) == 0)
            rest = rest.substr(i + close.size());
    }
    return rest;
}

std::string undoQuestion(const AppState& state, const std::vector<JournalEntry>& entries) {
    const MessageTable& m = state.messageTable;
    const JournalEntry& first = entries.front();
    return state.resourceLines.line(text::undoQuestion) + "\r\n" +
           extChangeCaption(m, appliedExtension(m, first), pathExtension(first.oldPath)) +
           m[msg::newNameIndent] + countText(state, entries.size());
}

std::vector<JournalEntry> undoableRenames(const AppState& state, FileSystem& files) {
    if (state.journalOutdated) return {};
    return readJournal(state, files);
}

bool canUndo(const AppState& state, FileSystem& files) {
    return !undoableRenames(state, files).empty();
}

void runUndo(AppState& state, FileSystem& files, UserInterface& ui, MsClock clock) {
    const std::vector<JournalEntry> entries = undoableRenames(state, files);
    if (entries.empty()) {
        ui.messageBox(state.resourceLines.line(text::nothingToUndo), "", styleOk);
        return;
    }
    if (!agrees(ui, undoQuestion(state, entries), "")) return;

    // An undo takes no numbered name and records nothing of its own: what it
    // could not put back stays in the journal as it was.
    RunJournal noJournal;
    ProbedNames names(state, files, ui);
    RenamePass pass{state, files, ui, noJournal, names, {}};
    RunProgress progress(state, ui, entries.size(), clock);
    std::vector<bool> back(entries.size(), false);
    std::size_t done = 0;
    for (; done < entries.size(); ++done) {
        if (ui.closeRequested()) {
            pass.logs.counts.stopped = true;
            break;
        }
        const std::size_t i = entries.size() - 1 - done; // last rename first
        back[i] = putBack(pass, entries[i]);
        countStep(state, ui);
        progress.entryDone(done + 1);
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
