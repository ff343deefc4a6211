#include "core/engine/own_paths.h"

#include "core/engine/file_system.h"
#include "core/engine/journal.h"
#include "core/text/path_parts.h"

namespace kaeru {

std::vector<std::string> ownPaths(const AppState& state) {
    const OwnFiles& own = state.ownFiles;
    std::vector<std::string> paths{own.report, own.journal, own.outdatedMark};
    if (!own.programFile.empty()) paths.push_back(own.programFile);
    return paths;
}

bool isProgramFolder(const AppState& state, FileSystem& files, const std::string& folder) {
    return !folder.empty() && files.sameEntry(folder, state.ownFiles.folder);
}

void identifyProgramFile(AppState& state, FileSystem& files) {
    OwnFiles& own = state.ownFiles;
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

bool holdsProgramFolder(const AppState& state, const FolderEntry& entry) {
    if (!entry.folder) return false;
    for (const FolderIdentity& held : state.ownFiles.programFolders) {
        if (entry.id.volume == held.volume && entry.id.index == held.index) return true;
    }
    return false;
}

bool isProgramFile(const AppState& state, const FolderEntry& entry) {
    const OwnFiles& own = state.ownFiles;
    return !entry.folder && own.programIdKnown && entry.id.volume == own.programVolume &&
           entry.id.index == own.programIndex;
}

bool isOwnName(const AppState& state, const std::string& name) {
    for (const std::string& own : ownPaths(state)) {
        if (sameName(pathName(own), name)) return true;
    }
    return false;
}

bool isOwnFile(const AppState& state, FileSystem& files, const std::string& path) {
    // The text comparison of names comes first: it costs no probe, and only
    // a name that matches needs the folder's identity.
    if (!isOwnName(state, pathName(path))) return false;
    // A bare relative name has no folder to compare, so the path is made full first; if that
    // fails, the path counts as not own.
    const std::string full = files.fullPath(path);
    return !full.empty() && isProgramFolder(state, files, containingFolder(full));
}

bool isOwnEntry(const AppState& state, FileSystem& files, const std::string& path,
                const FolderEntry& entry) {
    if (entry.folder)
        return holdsProgramFolder(state, entry) || isProgramFolder(state, files, path);
    return isProgramFile(state, entry) || isOwnFile(state, files, path);
}

bool nameTaken(const AppState& state, FileSystem& files, const std::string& path) {
    return files.exists(path) || isOwnFile(state, files, path);
}

} // namespace kaeru
