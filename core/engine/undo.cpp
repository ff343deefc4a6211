#include "core/engine/undo.h"

#include "core/app/texts.h"
#include "core/engine/closing_notice.h"
#include "core/engine/file_system.h"
#include "core/engine/path_parts.h"
#include "core/engine/rename_road.h"
#include "core/engine/request_validation.h"
#include "core/engine/result_report.h"
#include "core/engine/user_interface.h"

namespace kaeru {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

ClosingNotice undoNotice(const AppState& state, const RunCounts& counts) {
    const TextLines& lines = state.resourceLines;
    const MessageTable& m = state.messageTable;
    return {lines.line(text::undoFinished) + "\r\n" + lines.line(text::undoneCountLabel) +
                countText(state, counts.renamed) + "\r\n" + lines.line(text::notUndoneCountLabel) +
                countText(state, counts.failed),
            "", counts.failed ? styleOk | styleWarningIcon : styleOk,
            m[msg::statusPrefix] + m[msg::statusFinished]};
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

void runUndo(AppState& state, FileSystem& files, UserInterface& ui) {
    const MessageTable& m = state.messageTable;
    const std::vector<JournalEntry> entries = readJournal(state, files);
    if (entries.empty()) {
        ui.messageBox(state.resourceLines.line(text::nothingToUndo), "", styleOk);
        return;
    }
    if (ui.messageBox(undoQuestion(state, entries), "", styleYesNo) != answerYes) return;

    ui.setStatusTitle(m[msg::statusPrefix] + m[msg::statusRenaming]);
    // Each entry goes back to its old name, last rename first, when it still
    // stands under its new name and its old name is free: an undo takes no
    // numbered name and records nothing of its own.
    RunJournal noJournal;
    ProbedNames names(state, files, ui);
    RenamePass pass{state, files, ui, noJournal, names, {}};
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (files.exists(entry->newPath)) {
            renameEntry(pass, entry->newPath, entry->oldPath, nullptr);
        } else {
            // Moved or deleted since.
            appendToLog(m, pass.logs, entry->newPath, false, entry->oldPath);
        }
        countStep(state, ui);
    }

    // Whatever could not go back now, cannot later either: the journal is
    // emptied so that a second undo has nothing to do.
    emptyJournal(state, files);
    reportAndTell(state, files, ui, pass.logs, undoNotice(state, pass.logs.counts));
}

bool canUndo(const AppState& state, FileSystem& files) {
    return !readJournal(state, files).empty();
}

} // namespace kaeru
