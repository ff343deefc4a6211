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

// The characters a file name may not hold, separated by commas, in the order
// that decides which one is reported.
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

    if (findAtCharBoundary(path, oneCharWildcard) != std::string::npos) return {};
    if (files.countFolders(path) < 1) return {};
    const std::string full = storedSpelling(files, files.fullPath(path));
    if (full.empty()) return {};
    // Entering the folder first refuses one matched only through a wildcard
    // or one without permission. Its parent then becomes current, since a
    // folder cannot be renamed while it is the current one.
    if (!files.changeFolder(full) || !files.changeFolder(parentFolder)) return {};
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

bool isRefusedOwnFile(const AppState& state, FileSystem& files, const std::string& entry,
                      const FolderEntry* examined) {
    // An entry already examined as a file is not the program folder.
    if ((!examined || examined->folder) && isProgramFolder(state, files, entry)) return true;
    // The program file, also under a name its user gave it while it runs.
    FolderEntry probed;
    if (!examined && state.ownFiles.programIdKnown && files.examine(entry, probed))
        examined = &probed;
    if (examined && isProgramFile(state, *examined)) return true;
    if (!isOwnFile(state, files, entry)) return false;
    const std::string name = foldCase(pathName(entry));
    return name != foldCase(pathName(state.ownFiles.report));
}

std::string firstInvalidExtChar(const std::string& newExt) {
    const std::vector<std::string> chars = splitAtCharBoundary(invalidExtChars, ',');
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

std::string extChangeCaption(const TextCatalogue& texts, const std::string& oldExt,
                             const std::string& newExt) {
    return texts[text::openBracket] + oldExt + texts[text::closeBracket] + texts[text::arrow] +
           texts[text::openBracket] + newExt + texts[text::closeBracket];
}

bool newExtensionUsable(const AppState& state, UserInterface& ui, const std::string& newExt,
                        const std::string& caption) {
    const TextCatalogue& texts = state.texts;
    const std::string invalid = firstInvalidExtChar(newExt);
    if (!invalid.empty()) {
        const std::string shown = invalid == "\t" ? texts[text::tabName] : invalid;
        ui.messageBox(texts[text::invalidCharWarning],
                      texts[text::invalidCharTitle] + texts[text::openBracket] + shown +
                          texts[text::closeBracket],
                      styleOk);
        return false;
    }
    const std::size_t refusal = changedByFileSystemLine(newExt);
    if (refusal != 0) {
        ui.messageBox(state.texts[refusal], caption, styleOk);
        return false;
    }
    return true;
}

std::string noLeadingDotQuestion(const AppState& state, const std::string& entry,
                                 const std::string& newExt) {
    return state.texts[text::noLeadingDotQuestion] + "\r\n" + state.texts[text::nameAfterChange] +
           pathName(targetPath(entry, newExt));
}

bool agreesToNoLeadingDot(const AppState& state, UserInterface& ui, const std::string& entry,
                          const std::string& newExt, const std::string& caption) {
    const TextCatalogue& texts = state.texts;
    if (!newExt.empty() && newExt[0] == '.') return true;
    const std::string question = entry.empty() ? texts[text::noLeadingDotQuestion]
                                               : noLeadingDotQuestion(state, entry, newExt);
    // Only a Yes goes on: a question that could not be shown is no consent.
    if (ui.messageBox(question, caption, styleYesNo) == answerYes) return true;
    ui.messageBox(texts[text::changeCancelled], "", styleOk);
    return false;
}

InProgramFolder::InProgramFolder(const AppState& state, FileSystem& files)
    : state_(state), files_(files) {
    files_.changeFolder(state_.ownFiles.folder);
}

InProgramFolder::~InProgramFolder() {
    files_.changeFolder(state_.ownFiles.folder);
}

void endRequest(AppState& state) {
    state.oldExt.clear();
    state.folderMode = 0;
}

std::string validateRequest(AppState& state, FileSystem& files, UserInterface& ui,
                            const std::string& path, const std::string& newExt) {
    const TextCatalogue& texts = state.texts;

    const std::string entry = enterEntryFolder(state, files, path);
    if (entry.empty()) {
        ui.messageBox(texts[text::pathNotFound], "", styleOk);
        endRequest(state);
        return {};
    }

    if (isRefusedOwnFile(state, files, entry)) {
        ui.messageBox(state.texts[text::ownFileRefused], "", styleOk);
        endRequest(state);
        return {};
    }

    const std::string caption = extChangeCaption(texts, state.oldExt, newExt);
    if (!newExtensionUsable(state, ui, newExt, caption)) {
        endRequest(state);
        return {};
    }

    if (newExt == state.oldExt) {
        ui.messageBox(texts[text::sameExtension], caption, styleOk);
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
        ui.messageBox(state.texts[unusable], caption, styleOk);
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
