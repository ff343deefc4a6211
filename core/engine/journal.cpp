#include "core/engine/journal.h"

#include "core/app/texts.h"
#include "core/engine/file_system.h"
#include "core/engine/path_parts.h"
#include "core/engine/user_interface.h"

namespace kaeru {

namespace {

const std::string lineEnd = "\r\n";

bool goOnWithoutJournal(const AppState& state, UserInterface& ui, RunJournal& journal) {
    journal.keeping = false;
    return ui.messageBox(state.resourceLines.line(text::journalUnwritable), "", styleYesNo) ==
           answerYes;
}

// The pair of a rename line, or of a failure line without its mark.
bool splitPair(const std::string& text, JournalEntry& entry) {
    const std::size_t tab = text.find('\t');
    if (tab == std::string::npos || text.find('\t', tab + 1) != std::string::npos) return false;
    entry = {text.substr(0, tab), text.substr(tab + 1)};
    return !entry.oldPath.empty() && !entry.newPath.empty();
}

} // namespace

std::string journalPath(const AppState& state) {
    return pathFolder(state.messageTable[msg::reportPath]) +
           state.resourceLines.line(text::journalFileName);
}

std::string journalHeader(const AppState& state) {
    return state.resourceLines.line(text::journalHeader) + lineEnd;
}

std::string journalRenameLine(const std::string& oldPath, const std::string& newPath) {
    return oldPath + "\t" + newPath + lineEnd;
}

std::string journalFailureLine(const MessageTable& m, const std::string& oldPath,
                               const std::string& newPath) {
    return m[msg::failedMark] + "\t" + journalRenameLine(oldPath, newPath);
}

std::vector<JournalEntry> parseJournal(const AppState& state, const std::string& bytes) {
    const std::string header = journalHeader(state);
    std::vector<JournalEntry> entries;
    if (bytes.compare(0, header.size(), header) != 0) return entries;
    const std::string failurePrefix = state.messageTable[msg::failedMark] + "\t";
    // CR and LF never occur inside a CP932 character, so a plain search finds
    // the line ends.
    for (std::size_t start = header.size();;) {
        const std::size_t end = bytes.find(lineEnd, start);
        if (end == std::string::npos) break;
        const std::string line = bytes.substr(start, end - start);
        start = end + lineEnd.size();
        JournalEntry entry;
        if (line.compare(0, failurePrefix.size(), failurePrefix) == 0) {
            if (splitPair(line.substr(failurePrefix.size()), entry) && !entries.empty() &&
                entries.back() == entry)
                entries.pop_back();
        } else if (splitPair(line, entry)) {
            entries.push_back(entry);
        }
    }
    return entries;
}

std::vector<JournalEntry> readJournal(const AppState& state, FileSystem& files) {
    std::string bytes;
    if (!files.readFile(journalPath(state), bytes)) return {};
    return parseJournal(state, bytes);
}

bool emptyJournal(const AppState& state, FileSystem& files) {
    const std::string path = journalPath(state);
    return files.removeFile(path) && files.appendFile(path, journalHeader(state));
}

bool startJournal(const AppState& state, FileSystem& files, UserInterface& ui,
                  RunJournal& journal) {
    journal.keeping = emptyJournal(state, files);
    return journal.keeping || goOnWithoutJournal(state, ui, journal);
}

bool journalRename(const AppState& state, FileSystem& files, UserInterface& ui, RunJournal& journal,
                   const std::string& oldPath, const std::string& newPath) {
    if (!journal.keeping) return true;
    if (files.appendFile(journalPath(state), journalRenameLine(oldPath, newPath))) return true;
    return goOnWithoutJournal(state, ui, journal);
}

void journalFailedRename(const AppState& state, FileSystem& files, RunJournal& journal,
                         const std::string& oldPath, const std::string& newPath) {
    if (!journal.keeping) return;
    // Should this line be lost, the journal lists a rename that did not
    // happen; an undo finds the entry still under its old name and leaves it.
    files.appendFile(journalPath(state), journalFailureLine(state.messageTable, oldPath, newPath));
}

} // namespace kaeru
