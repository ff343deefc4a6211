#include "core/engine/same_folder.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/closing_notice.h"
#include "core/engine/file_system.h"
#include "core/engine/journal.h"
#include "core/engine/new_names.h"
#include "core/engine/notice_parts.h"
#include "core/engine/own_paths.h"
#include "core/engine/plan_question.h"
#include "core/engine/user_interface.h"
#include "core/text/path_parts.h"

namespace kaeru {

namespace {

// Only the real extension counts (letter case aside); with no old extension,
// names without a dot. A name the code page cannot hold (`shown` as a reader
// would recognise it) may hold question marks for the characters it lacks.
bool carriesOldExt(const std::string& oldExt, const std::string& name, bool shown = false) {
    if (oldExt.empty()) {
        return findAtCharBoundary(name, ".") == std::string::npos &&
               (shown || findAtCharBoundary(name, oneCharWildcard) == std::string::npos);
    }
    return sameName(pathExtension(name), oldExt);
}

} // namespace

SameFolderList collectSameFolder(const AppState& state, FileSystem& files, const FoundEntry& found,
                                 const std::string& newExt, ListedNames* names) {
    const std::string& oldExt = found.oldExt;
    const bool folders = found.folder;
    const std::string folder = pathFolder(found.path);

    SameFolderList list;
    const bool programFolder = isProgramFolder(state, files, containingFolder(found.path));
    // Among folders, the program folder itself is one of the program's own
    // entries, however it is spelled here.
    EntryId programId;
    const bool programIdKnown = folders && files.identify(state.ownFiles.folder, programId);
    const FileSystem::TakeEntry takeUnhandled = [&](FolderEntry& e) {
        if (e.folder == folders && carriesOldExt(oldExt, e.name, true))
            list.unhandled.push_back(e.name);
    };
    // The entries come one at a time: the run renames with what this listing
    // showed, one listing a folder, and holds only the names of it.
    files.eachFolderEntry(
        folder,
        [&](FolderEntry& e) {
            if (names) names->adopt(folder, e);
            if (e.folder != folders || e.name.empty() || !carriesOldExt(oldExt, e.name)) return;
            if (programFolder && isOwnName(state, e.name)) return;
            if (programIdKnown && e.id == programId) return;
            if (isProgramFile(state, e) || holdsProgramFolder(state, e)) return;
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

Refused runSameFolder(AppState& state, FileSystem& files, UserInterface& ui,
                      const FoundEntry& found, const std::string& newExt, MsClock clock) {
    const TextCatalogue& texts = state.texts;
    ui.setStatusTitle(texts[text::statusPrefix] + texts[text::statusCollecting]);
    ListedNames names(state, files);
    SameFolderList list = collectSameFolder(state, files, found, newExt, &names);
    if (list.toChange.empty()) return Refusal{texts[text::nothingToChange], ""};
    // The list shows the entries left as they are too: those the change
    // would not alter, and those whose names the code page cannot hold.
    std::vector<KeptEntry> kept;
    for (const std::string& path : list.unchanged)
        kept.push_back({path, text::hasNewExtState});
    for (const std::string& name : list.unhandled)
        kept.push_back({pathFolder(found.path) + name, text::unhandledState});
    AgreedPlan agreed;
    RunJournal journal;
    if (Refused refused = planAndAsk(state, files, ui, names,
                                     {std::move(list.toChange), RequestShape::sameFolder,
                                      found.oldExt, newExt, list.unhandled.size(), std::move(kept)},
                                     agreed, journal, clock))
        return refused;
    RunCounts counted;
    counted.unchanged = list.unchanged.size() + agreed.unticked;
    counted.unhandled = list.unhandled.size();
    return runPlan(state, files, ui, agreed.plan, journal, counted, names, RunKind::list, clock,
                   list.unhandled);
}

} // namespace kaeru
