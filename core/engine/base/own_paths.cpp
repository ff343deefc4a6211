#include "core/engine/base/own_paths.h"

#include "core/files/file_system.h"
#include "core/text/path_parts.h"

namespace kaeru {

namespace {

// Hands each own file's full path to `take`, in the order of ownPaths; true
// once `take` answers true.
template <typename Take> bool anyOwnPath(const OwnFiles& own, Take take) {
    for (const std::string* path : {&own.report, &own.journal, &own.outdatedMark}) {
        if (take(*path)) return true;
    }
    return !own.programFile.empty() && take(own.programFile);
}

} // namespace

std::vector<std::string> ownPaths(const OwnFiles& own) {
    std::vector<std::string> paths;
    anyOwnPath(own, [&](const std::string& path) {
        paths.push_back(path);
        return false;
    });
    return paths;
}

bool isProgramFolder(const EngineContext& cx, const std::string& folder) {
    return !folder.empty() && cx.files.sameEntry(folder, cx.own.folder);
}

void identifyProgramFile(OwnFiles& own, FileSystem& files) {
    EntryId id;
    own.programIdKnown = !own.programFile.empty() && files.identify(own.programFile, id);
    own.programVolume = id.volume;
    own.programIndex = id.index;
    own.programFolders.clear();
    // From the program folder up to its root: a spelling through a link
    // names the folders the program's paths pass through.
    for (std::string folder = own.folder, inner; !folder.empty() && folder != inner;
         inner = folder, folder = containingFolder(folder)) {
        EntryId held;
        if (files.identify(folder, held)) own.programFolders.push_back({held.volume, held.index});
    }
}

bool holdsProgramFolder(const OwnFiles& own, const FolderEntry& entry) {
    if (!entry.folder) return false;
    for (const FolderIdentity& held : own.programFolders) {
        if (entry.id.volume == held.volume && entry.id.index == held.index) return true;
    }
    return false;
}

bool isProgramFile(const OwnFiles& own, const FolderEntry& entry) {
    return !entry.folder && own.programIdKnown && entry.id.volume == own.programVolume &&
           entry.id.index == own.programIndex;
}

bool isOwnName(const OwnFiles& own, const std::string& name) {
    return anyOwnPath(own, [&](const std::string& path) { return sameName(pathName(path), name); });
}

bool isOwnFile(const EngineContext& cx, const std::string& path) {
    // The text comparison of names comes first: it costs no probe, and only
    // a name that matches needs the folder's identity.
    if (!isOwnName(cx.own, pathName(path))) return false;
    const std::string full = cx.files.fullPath(path);
    return !full.empty() && isProgramFolder(cx, containingFolder(full));
}

bool isOwnEntry(const EngineContext& cx, const std::string& path, const FolderEntry& entry) {
    if (entry.folder) return holdsProgramFolder(cx.own, entry) || isProgramFolder(cx, path);
    return isProgramFile(cx.own, entry) || isOwnFile(cx, path);
}

bool nameTaken(const EngineContext& cx, const std::string& path) {
    return cx.files.exists(path) || isOwnFile(cx, path);
}

} // namespace kaeru
