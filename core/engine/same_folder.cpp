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
    std::vector<FolderEntry> entries;
    std::vector<FolderEntry> unhandled;
    files.listFolder(folder, entries, &unhandled);
    for (const FolderEntry& e : unhandled) {
        if (e.folder == folders && carriesOldExt(oldExt, e.name, true))
            list.unhandled.push_back(e.name);
    }
    for (const FolderEntry& e : entries) {
        if (e.folder != folders || e.name.empty() || !carriesOldExt(oldExt, e.name)) continue;
        if (programFolder && isOwnName(state, e.name)) continue;
        if (programIdKnown && e.id == programId) continue;
        if (isProgramFile(state, e)) continue;
        std::string full = folder + e.name;
        if (targetPath(full, newExt) == full) {
            ++list.unchanged;
        } else {
            list.toChange.push_back(std::move(full));
        }
    }
    // The run renames with what this listing showed: one listing a folder.
    if (names) names->adopt(folder, entries);
    return list;
}

Refused runSameFolder(AppState& state, FileSystem& files, UserInterface& ui,
                      const FoundEntry& found, const std::string& newExt, MsClock clock) {
    const TextCatalogue& texts = state.texts;
    ui.setStatusTitle(texts[text::statusPrefix] + texts[text::statusCollecting]);
    ListedNames names(state, files);
    SameFolderList list = collectSameFolder(state, files, found, newExt, &names);
    if (list.toChange.empty()) return Refusal{texts[text::nothingToChange], ""};
    Plan plan;
    {
        // The plan moves entries in a copy of the names, gone before the run:
        // the run starts from the folder as it is.
        ListedNames planNames = names;
        if (Refused refused = planAndAsk(state, files, ui, planNames,
                                         {std::move(list.toChange), RequestShape::sameFolder,
                                          found.oldExt, newExt, list.unhandled.size()},
                                         plan, clock))
            return refused;
    }
    RunCounts counted;
    counted.unchanged = list.unchanged;
    counted.unhandled = list.unhandled.size();
    return runPlan(state, files, ui, plan, counted, names, RunKind::list, clock, list.unhandled);
}

} // namespace kaeru
