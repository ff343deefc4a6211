#include "core/engine/request_validation.h"

#include "core/app/texts.h"
#include "core/engine/file_system.h"
#include "core/engine/journal.h"
#include "core/engine/new_names.h"
#include "core/engine/own_paths.h"
#include "core/engine/path_parts.h"
#include "core/engine/user_interface.h"

#include <vector>

namespace kaeru {

namespace {

// The characters a file name may not hold, in the order that decides which
// one is reported.
const char invalidExtChars[] = "\\,/,:,*,?,\",<,>,|,\t";

// Sets `oldExt` and `folderMode` and makes the folder that holds the entry
// current. Returns the entry's full path; empty when `path` names no readable
// file and no folder that can be entered.
std::string enterEntryFolder(AppState& state, FileSystem& files, const std::string& path) {
    // Relative paths are resolved before the current folder moves, so that
    // they keep naming the entry the user meant.
    if (files.probeSize(path) != -1) {
        const std::string full = storedSpelling(files, files.fullPath(path));
        if (full.empty()) return {};
        const std::string folder = pathFolder(full);
        if (!folder.empty() && !files.changeFolder(folder)) return {};
        state.oldExt = pathExtension(full);
        return full;
    }

    const std::string question(1, static_cast<char>(state.questionCode));
    if (findAtCharBoundary(path, question) != std::string::npos) return {};
    if (files.countFolders(path) < 1) return {};
    const std::string full = storedSpelling(files, files.fullPath(path));
    if (full.empty()) return {};
    // Entering the folder first refuses one matched only through a wildcard
    // or one without permission. Its parent then becomes current, since a
    // folder cannot be renamed while it is the current one.
    if (!files.changeFolder(full) || !files.changeFolder(state.messageTable[msg::parentFolder]))
        return {};
    state.oldExt = pathExtension(full);
    state.folderMode = 1;
    return full;
}

} // namespace

std::string storedSpelling(FileSystem& files, const std::string& full) {
    const std::string typed = pathName(full);
    if (typed.empty()) return full;
    const std::string stored = files.storedName(full);
    if (stored.empty() || stored == typed) return full;
    const std::string spelled = pathFolder(full) + stored;
    // Another letter case, or the short name of the entry: the stored long
    // name names the same entry. A name matched through a wildcard names
    // another entry or none, and so may another letter case where a folder
    // tells letter case apart: the name then stays as typed.
    return files.sameEntry(full, spelled) ? spelled : full;
}

bool isRefusedOwnFile(const AppState& state, FileSystem& files, const std::string& entry) {
    if (isProgramFolder(state, files, entry)) return true;
    if (!isOwnFile(state, files, entry)) return false;
    const std::string name = foldCase(pathName(entry));
    return name != foldCase(pathName(state.messageTable[msg::reportPath]));
}

std::string firstInvalidExtChar(const std::string& newExt, int commaCode) {
    const std::vector<std::string> chars =
        splitAtCharBoundary(invalidExtChars, static_cast<char>(commaCode));
    for (const std::string& c : chars) {
        if (findAtCharBoundary(newExt, c) != std::string::npos) return c;
    }
    return {};
}

std::size_t changedByFileSystemLine(const std::string& newExt) {
    // Control characters are single bytes below every trail byte, so a byte
    // scan is safe; the tab has its own notice as a forbidden character.
    for (unsigned char c : newExt) {
        if (c >= 1 && c <= 31 && c != '\t') return text::controlCharacter;
    }
    if (!newExt.empty() && (newExt.back() == '.' || newExt.back() == ' '))
        return text::trailingDotOrBlank;
    return 0;
}

std::string extChangeCaption(const MessageTable& m, const std::string& oldExt,
                             const std::string& newExt) {
    return m[msg::openBracket] + oldExt + m[msg::closeBracket] + m[msg::arrow] +
           m[msg::openBracket] + newExt + m[msg::closeBracket];
}

bool newExtensionUsable(const AppState& state, UserInterface& ui, const std::string& newExt,
                        const std::string& caption) {
    const MessageTable& m = state.messageTable;
    const std::string invalid = firstInvalidExtChar(newExt, state.commaCode);
    if (!invalid.empty()) {
        const std::string shown = invalid == m[msg::tabCharacter] ? m[msg::tabName] : invalid;
        ui.messageBox(m[msg::invalidCharWarning],
                      m[msg::invalidCharTitle] + m[msg::openBracket] + shown + m[msg::closeBracket],
                      styleOk);
        return false;
    }
    const std::size_t refusal = changedByFileSystemLine(newExt);
    if (refusal != 0) {
        ui.messageBox(state.resourceLines.line(refusal), caption, styleOk);
        return false;
    }
    return true;
}

std::string noLeadingDotQuestion(const AppState& state, const std::string& entry,
                                 const std::string& newExt) {
    return state.messageTable[msg::noLeadingDotQuestion] + "\r\n" +
           state.resourceLines.line(text::nameAfterChange) + pathName(targetPath(entry, newExt));
}

bool agreesToNoLeadingDot(const AppState& state, UserInterface& ui, const std::string& entry,
                          const std::string& newExt, const std::string& caption) {
    const MessageTable& m = state.messageTable;
    if (newExt.compare(0, m[msg::dot].size(), m[msg::dot]) == 0) return true;
    const std::string question =
        entry.empty() ? m[msg::noLeadingDotQuestion] : noLeadingDotQuestion(state, entry, newExt);
    // Only a Yes goes on: a question that could not be shown is no consent.
    if (ui.messageBox(question, caption, styleYesNo) == answerYes) return true;
    ui.messageBox(m[msg::changeCancelled], "", styleOk);
    return false;
}

InProgramFolder::InProgramFolder(const AppState& state, FileSystem& files)
    : state_(state), files_(files) {
    files_.changeFolder(state_.programFolder);
}

InProgramFolder::~InProgramFolder() {
    files_.changeFolder(state_.programFolder);
}

void endRequest(AppState& state) {
    state.oldExt.clear();
    state.folderMode = 0;
}

std::string validateRequest(AppState& state, FileSystem& files, UserInterface& ui,
                            const std::string& path, const std::string& newExt) {
    const MessageTable& m = state.messageTable;

    const std::string entry = enterEntryFolder(state, files, path);
    if (entry.empty()) {
        ui.messageBox(m[msg::pathNotFound], "", styleOk);
        endRequest(state);
        return {};
    }

    if (isRefusedOwnFile(state, files, entry)) {
        ui.messageBox(state.resourceLines.line(text::ownFileRefused), "", styleOk);
        endRequest(state);
        return {};
    }

    const std::string caption = extChangeCaption(m, state.oldExt, newExt);
    if (!newExtensionUsable(state, ui, newExt, caption)) {
        endRequest(state);
        return {};
    }

    if (newExt == state.oldExt) {
        ui.messageBox(m[msg::sameExtension], caption, styleOk);
        endRequest(state);
        return {};
    }

    // A name that would be left empty, or a path past the limit of the
    // program's calls, is refused before anything changes.
    const std::string target = targetPath(entry, newExt);
    const std::size_t unusable = pathName(target).empty() ? text::emptyName
                                 : !fitsPathLimit(target) ? text::pathTooLong
                                                          : 0;
    if (unusable != 0) {
        ui.messageBox(state.resourceLines.line(unusable), caption, styleOk);
        endRequest(state);
        return {};
    }

    if (!agreesToNoLeadingDot(state, ui, entry, newExt, caption)) {
        endRequest(state);
        return {};
    }
    return entry;
}

} // namespace kaeru
