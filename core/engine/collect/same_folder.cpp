#include "core/engine/collect/same_folder.h"

#include "core/app/texts.h"
#include "core/engine/base/own_paths.h"
#include "core/engine/base/user_interface.h"
#include "core/engine/rename/new_names.h"
#include "core/files/file_system.h"
#include "core/text/path_parts.h"

namespace kaeru {

namespace {

// Only the real extension counts (letter case aside); with no old extension,
// names without a dot. A name the code page cannot hold (`shown` as a reader
// would recognise it) may hold question marks for the characters it lacks.
bool carriesOldExt(const std::string& oldExt, const std::string& name, bool shown = false) {
    if (oldExt.empty()) {
        return name.find('.') == std::string::npos &&
               (shown || name.find(oneCharWildcard) == std::string::npos);
    }
    return sameName(pathExtension(name), oldExt);
}

} // namespace

SameFolderList collectSameFolder(const EngineContext& cx, const FoundEntry& found,
                                 const std::string& newExt, ListedNames* names) {
    const std::string& oldExt = found.oldExt;
    const bool folders = found.folder;
    const std::string folder = pathFolder(found.path);

    SameFolderList list;
    const bool programFolder = isProgramFolder(cx, containingFolder(found.path));
    // Among folders, the program folder itself is one of the program's own
    // entries, however it is spelled here.
    EntryId programId;
    const bool programIdKnown = folders && cx.files.identify(cx.own.folder, programId);
    const FileSystem::TakeEntry takeUnhandled = [&](FolderEntry& e) {
        if (e.folder == folders && carriesOldExt(oldExt, e.name, true))
            list.unhandled.push_back(e.name);
    };
    // The entries come one at a time: the run renames with what this listing
    // showed, one listing a folder, and holds only the names of it.
    cx.files.eachFolderEntry(
        folder,
        [&](FolderEntry& e) {
            if (names) names->adopt(folder, e);
            if (e.folder != folders || e.name.empty() || !carriesOldExt(oldExt, e.name)) return;
            if (programFolder && isOwnName(cx.own, e.name)) return;
            if (programIdKnown && e.id == programId) return;
            if (isProgramFile(cx.own, e) || holdsProgramFolder(cx.own, e)) return;
            std::string full = folder + e.name;
            if (targetPath(full, newExt) == full) {
                list.unchanged.push_back(std::move(full));
            } else {
                list.toChange.push_back(std::move(full));
            }
        },
        &takeUnhandled);
    return list;
}

Refused sameFolderEntries(const EngineContext& cx, const FoundEntry& found,
                          const std::string& newExt, Collected& run) {
    cx.ui.setStatusTitle(cx.texts[text::statusPrefix] + cx.texts[text::statusCollecting]);
    auto names = std::make_unique<ListedNames>(cx);
    SameFolderList list = collectSameFolder(cx, found, newExt, names.get());
    if (list.toChange.empty()) return Refusal{cx.texts[text::nothingToChange], ""};
    // The list shows the entries left as they are too: those the change
    // would not alter, and those whose names the code page cannot hold.
    for (const std::string& path : list.unchanged)
        run.kept.push_back({path, text::hasNewExtState});
    for (const std::string& name : list.unhandled)
        run.kept.push_back({pathFolder(found.path) + name, text::unhandledState});
    run.shape = RequestShape::sameFolder;
    run.sources = std::move(list.toChange);
    run.oldExt = found.oldExt;
    run.newExt = newExt;
    run.counted.unchanged = list.unchanged.size();
    run.counted.unhandled = list.unhandled.size();
    run.names = std::move(names);
    return {};
}

} // namespace kaeru
