#include "core/engine/undo.h"

#include "core/app/run_texts.h"
#include "core/engine/closing_notice.h"
#include "core/engine/file_system.h"
#include "core/engine/path_parts.h"
#include "core/engine/renaming.h"
#include "core/engine/request_validation.h"
#include "core/engine/result_report.h"
#include "core/engine/undo_texts.h"
#include "core/engine/user_interface.h"

namespace kaeru {

namespace {

constexpr int stepsPerPause = 10;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Puts one entry back; true when it has its old name again.
bool putBack(FileSystem& files, const JournalEntry& entry) {
    if (!files.exists(entry.newPath)) return false; // moved or deleted since
    if (files.sameEntry(entry.newPath, entry.oldPath)) {
        std::string nameLeft;
        return renameSpelling(files, entry.newPath, entry.oldPath, nameLeft);
    }
    if (files.exists(entry.oldPath)) return false; // the old name is taken
    return files.rename(entry.newPath, entry.oldPath);
}

std::string countText(const AppState& state, std::size_t count) {
    return std::to_string(count) + state.resourceLines.line(countUnitLine);
}

std::string finishedNotice(const AppState& state, std::size_t undone, std::size_t left) {
    const TextLines& lines = state.resourceLines;
    return lines.line(undoFinishedLine) + "\r\n" + lines.line(undoneCountLine) +
           countText(state, undone) + "\r\n" + lines.line(notUndoneCountLine) +
           countText(state, left);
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
    return state.resourceLines.line(undoQuestionLine) + "\r\n" +
           extChangeCaption(m, appliedExtension(m, first), pathExtension(first.oldPath)) +
           m[msg::newNameIndent] + countText(state, entries.size());
}

void runUndo(AppState& state, FileSystem& files, UserInterface& ui) {
    const MessageTable& m = state.messageTable;
    const std::vector<JournalEntry> entries = readJournal(state, files);
    if (entries.empty()) {
        ui.messageBox(state.resourceLines.line(nothingToUndoLine), "", styleOk);
        return;
    }
    if (ui.messageBox(undoQuestion(state, entries), "", styleYesNo) != answerYes) return;

    ui.setStatusTitle(m[msg::statusPrefix] + m[msg::statusRenaming]);
    RunLogs logs;
    std::size_t undone = 0;
    int steps = 0;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const bool back = putBack(files, *entry);
        std::string& log = back ? logs.successLog : logs.failureLog;
        log += (back ? m[msg::renamedMark] : m[msg::failedMark]) + pathName(entry->newPath) +
               "\r\n" + m[msg::newNameIndent] + pathName(entry->oldPath) + "\r\n";
        if (back) ++undone;
        if (++steps == stepsPerPause) {
            ui.pause();
            steps = 0;
        }
    }

    ui.setStatusTitle(m[msg::statusPrefix] + m[msg::statusFinished]);
    // Whatever could not go back now, cannot later either: the journal is
    // emptied so that a second undo has nothing to do.
    emptyJournal(state, files);
    if (files.writeFile(m[msg::reportPath], buildReportText(logs))) {
        const std::size_t left = entries.size() - undone;
        ui.messageBox(finishedNotice(state, undone, left), "",
                      left ? styleOk | styleWarningIcon : styleOk);
    } else {
        ui.messageBox(state.reportFailureText + "\r\n" + m[msg::reportPath], "", styleOk);
    }
}

} // namespace kaeru
