#include "core/engine/collect/request_validation.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/files/file_system.h"
#include "core/engine/rename/new_names.h"
#include "core/engine/report/notice_parts.h"
#include "core/engine/base/own_paths.h"
#include "core/engine/base/user_interface.h"
#include "core/text/path_parts.h"

#include <vector>

namespace kaeru {

namespace {

// The characters a file name may not hold, separated by commas, in the order
// that decides which one is reported.
const char invalidExtChars[] = "\\,/,:,*,?,\",<,>,|,\t";

// Finds the entry `path` names and makes the folder that holds it current.
// False when `path` names no readable file and no folder that can be entered.
bool enterEntryFolder(FileSystem& files, const std::string& path, FoundEntry& found) {
    // A share's root, as a drive's, is no entry a rename can move.
    if (isShareRoot(files.fullPath(path))) return false;
    // Relative paths are resolved before the current folder moves, so that
    // they keep naming the entry the user meant.
    if (files.probeSize(path) != -1) {
        const std::string full = storedSpelling(files, files.fullPath(path));
        if (full.empty()) return false;
        const std::string folder = pathFolder(full);
        if (!folder.empty() && !files.changeFolder(folder)) return false;
        found = {full, pathExtension(full), false};
        return true;
    }

    if (path.find(oneCharWildcard) != std::string::npos) return false;
    if (files.countFolders(path) < 1) return false;
    const std::string full = storedSpelling(files, files.fullPath(path));
    if (full.empty()) return false;
    // Entering the folder first refuses one matched only through a wildcard
    // or one without permission. Its parent then becomes current, since a
    // folder cannot be renamed while it is the current one.
    if (!files.changeFolder(full) || !files.changeFolder(parentFolder)) return false;
    found = {full, pathExtension(full), true};
    return true;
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

bool isRefusedOwnFile(const EngineContext& cx, const std::string& entry,
                      const FolderEntry* examined) {
    // An entry already examined as a file is not the program folder.
    if ((!examined || examined->folder) && isProgramFolder(cx, entry)) return true;
    // The program file, also under a name its user gave it while it runs,
    // and the folders that hold the program folder, however they are spelled.
    FolderEntry probed;
    const OwnFiles& own = cx.own;
    if (!examined && (own.programIdKnown || !own.programFolders.empty()) &&
        cx.files.examine(entry, probed))
        examined = &probed;
    if (examined && (isProgramFile(own, *examined) || holdsProgramFolder(own, *examined)))
        return true;
    return isOwnFile(cx, entry);
}

std::string firstInvalidExtChar(const std::string& newExt) {
    const std::vector<std::string> chars = splitAt(invalidExtChars, ',');
    for (const std::string& c : chars) {
        if (newExt.find(c) != std::string::npos) return c;
    }
    return {};
}

std::size_t changedByFileSystemLine(const std::string& newExt) {
    // The tab has its own notice as a forbidden character.
    for (unsigned char c : newExt) {
        if (c >= 1 && c <= 31 && c != '\t') return text::controlCharacter;
    }
    if (!newExt.empty() && (newExt.back() == '.' || newExt.back() == ' '))
        return text::trailingDotOrBlank;
    return 0;
}

Refused checkNewExtension(const TextCatalogue& texts, const std::string& newExt,
                          const std::string& caption) {
    const std::string invalid = firstInvalidExtChar(newExt);
    if (!invalid.empty()) {
        const std::string shown = invalid == "\t" ? texts[text::tabName] : invalid;
        return Refusal{texts[text::invalidCharWarning],
                       texts[text::invalidCharTitle] + bracketed(texts, shown),
                       AtFault::newExtension};
    }
    const std::size_t refusal = changedByFileSystemLine(newExt);
    if (refusal != 0) return Refusal{texts[refusal], caption, AtFault::newExtension};
    return {};
}

InProgramFolder::InProgramFolder(const EngineContext& cx) : cx_(cx) {
    cx_.files.changeFolder(cx_.own.folder);
}

InProgramFolder::~InProgramFolder() {
    cx_.files.changeFolder(cx_.own.folder);
}

Refused validateRequest(const EngineContext& cx, const Request& request, FoundEntry& found) {
    const TextCatalogue& texts = cx.texts;
    const std::string& newExt = request.newExt;
    // A path the program's calls do not take is named as too long, not as
    // missing: it may well be there.
    const std::string full = cx.files.fullPath(request.path);
    if (pastPathLimit(request.path, full))
        return Refusal{
            texts[text::pathTooLongNamed] + lineEnd + (full.empty() ? request.path : full), ""};
    if (!enterEntryFolder(cx.files, request.path, found))
        return Refusal{texts[text::pathNotFound], ""};
    // The entry is examined once, where the program file's identity is known
    // to compare it with, for every check of the program's own files: a file
    // is then never asked whether it is the program folder.
    FolderEntry examined;
    const bool known = (cx.own.programIdKnown || !cx.own.programFolders.empty()) &&
                       cx.files.examine(found.path, examined);
    if (isRefusedOwnFile(cx, found.path, known ? &examined : nullptr))
        return Refusal{texts[text::ownFileRefused], ""};

    const std::string caption = extChangeCaption(texts, found.oldExt, newExt);
    if (Refused refused = checkNewExtension(texts, newExt, caption)) return refused;
    if (newExt == found.oldExt)
        return Refusal{texts[text::sameExtension], caption, AtFault::newExtension};
    // A name that would be left empty, or a path past the limit of the
    // program's calls, is refused by the request's plan, which knows every
    // name the request gives.
    return {};
}

} // namespace kaeru
