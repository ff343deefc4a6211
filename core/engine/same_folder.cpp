#include "core/engine/same_folder.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/closing_notice.h"
#include "core/engine/file_system.h"
#include "core/engine/journal.h"
#include "core/engine/new_names.h"
#include "core/engine/own_paths.h"
#include "core/engine/path_parts.h"
#include "core/engine/request_validation.h"
#include "core/engine/result_report.h"
#include "core/engine/user_interface.h"

namespace kaeru {

namespace {

// Only the real extension counts (letter case aside); with no old extension,
// names without a dot. A name the code page cannot hold (`shown` as a reader
// would recognise it) may hold question marks for the characters it lacks.
bool carriesOldExt(const AppState& state, const std::string& name, bool shown = false) {
    if (state.oldExt.empty()) {
        return findAtCharBoundary(name, ".") == std::string::npos &&
               (shown || findAtCharBoundary(name, oneCharWildcard) == std::string::npos);
    }
    return foldCase(pathExtension(name)) == foldCase(state.oldExt);
}

} // namespace

SameFolderList collectSameFolder(const AppState& state, FileSystem& files, const std::string& entry,
                                 const std::string& newExt, ListedNames* names) {
    const bool folders = state.folderMode == 1;
    const std::string folder = pathFolder(entry);

    SameFolderList list;
    const bool programFolder = isProgramFolder(state, files, containingFolder(entry));
    // Among folders, the program folder itself is one of the program's own
    // entries, however it is spelled here.
    EntryId programId;
    const bool programIdKnown = folders && files.identify(state.ownFiles.folder, programId);
    std::vector<FolderEntry> entries;
    std::vector<FolderEntry> unhandled;
    files.listFolder(folder, entries, &unhandled);
    for (const FolderEntry& e : unhandled) {
        if (e.folder == folders && carriesOldExt(state, e.name, true))
            list.unhandled.push_back(e.name);
    }
    for (const FolderEntry& e : entries) {
        if (e.folder != folders || e.name.empty() || !carriesOldExt(state, e.name)) continue;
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

std::string firstNames(const AppState& state, const std::vector<std::string>& paths,
                       bool namesOnly) {
    std::string text;
    for (std::size_t i = 0; i < paths.size() && i < namesShown; ++i)
        text += "\r\n" + (namesOnly ? pathName(paths[i]) : paths[i]);
    if (paths.size() > namesShown)
        text += "\r\n" +
                fillIn(state.texts[text::moreNames], {std::to_string(paths.size() - namesShown)});
    return text;
}

std::string countQuestion(const AppState& state, const SameFolderList& list,
                          const std::string& newExt) {
    const std::vector<std::string>& toChange = list.toChange;
    const TextCatalogue& texts = state.texts;
    auto bracketed = [&](const std::string& ext) {
        return texts[text::openBracket] + ext + texts[text::closeBracket];
    };
    std::string text =
        fillIn(texts[text::sameFolderCount],
               {std::to_string(toChange.size()), bracketed(state.oldExt), bracketed(newExt)});
    text += "\r\n" + firstNames(state, toChange);
    if (!list.unhandled.empty())
        text += "\r\n\r\n" +
                fillIn(texts[text::unhandledNamesSkipped], {std::to_string(list.unhandled.size())});
    text += "\r\n\r\n" + texts[text::changeThem];
    return text;
}

void runSameFolder(AppState& state, FileSystem& files, UserInterface& ui, const std::string& entry,
                   const std::string& newExt, MsClock clock) {
    const TextCatalogue& texts = state.texts;
    ui.setStatusTitle(texts[text::statusPrefix] + texts[text::statusCollecting]);
    ListedNames names(state, files);
    const SameFolderList list = collectSameFolder(state, files, entry, newExt, &names);
    if (list.toChange.empty()) {
        ui.messageBox(texts[text::nothingToChange], texts[text::pathNotFound], styleOk);
        endRequest(state);
        return;
    }

    // Only a Yes goes on: a question that could not be shown is no consent.
    if (ui.messageBox(countQuestion(state, list, newExt),
                      extChangeCaption(texts, state.oldExt, newExt), styleYesNo) != answerYes) {
        ui.messageBox(texts[text::changeCancelled], "", styleOk);
        endRequest(state);
        return;
    }
    RunCounts counted;
    counted.unchanged = list.unchanged;
    counted.unhandled = list.unhandled.size();
    runOverList(state, files, ui, list.toChange, newExt, counted, names, clock);
}

void runOverList(AppState& state, FileSystem& files, UserInterface& ui,
                 const std::vector<std::string>& entries, const std::string& newExt,
                 const RunCounts& counted, TakenNames& names, MsClock clock) {
    const TextCatalogue& texts = state.texts;
    // When the user would rather not rename without a way back, or chose to
    // stop before the first rename, nothing was changed and the fields keep
    // the request.
    RunJournal journal;
    RenamePass pass{state, files, ui, journal, names, {}};
    pass.logs.counts = counted;
    if (!startJournal(state, files, ui, journal) || !renameList(pass, entries, newExt, clock)) {
        ui.messageBox(texts[text::changeCancelled], "", styleOk);
        endRequest(state);
        return;
    }
    finishRunWith(state, files, ui, pass.logs, sameFolderNotice(state, pass.logs.counts));
}

} // namespace kaeru
