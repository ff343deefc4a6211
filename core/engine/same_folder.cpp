#include "core/engine/same_folder.h"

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

// Windows matches a wildcard against the short 8.3 names too, so "*.htm"
// also lists page.html: only the real extension counts.
bool carriesOldExt(const AppState& state, const std::string& name) {
    const MessageTable& m = state.messageTable;
    if (state.oldExt.empty()) {
        const std::string question(1, static_cast<char>(state.questionCode));
        return findAtCharBoundary(name, m[msg::dot]) == std::string::npos &&
               findAtCharBoundary(name, question) == std::string::npos;
    }
    return foldCase(pathExtension(name)) == foldCase(state.oldExt);
}

} // namespace

SameFolderList collectSameFolder(const AppState& state, FileSystem& files, const std::string& entry,
                                 const std::string& newExt) {
    const MessageTable& m = state.messageTable;
    const std::string pattern =
        state.oldExt.empty() ? m[msg::maskAll] : m[msg::maskStar] + state.oldExt;
    const EntryKind kind = state.folderMode == 1 ? EntryKind::folders : EntryKind::files;
    const std::string folder = pathFolder(entry);

    SameFolderList list;
    const bool programFolder = isProgramFolder(state, files, containingFolder(entry));
    // Among folders, the program folder itself is one of the program's own
    // entries, however it is spelled here.
    EntryId programId;
    const bool programIdKnown =
        kind == EntryKind::folders && files.identify(state.programFolder, programId);
    for (const std::string& name : files.listNames(pattern, kind, &list.unhandled)) {
        if (name.empty() || !carriesOldExt(state, name)) continue;
        if (programFolder && isOwnName(state, name)) continue;
        std::string full = folder + name;
        EntryId id;
        if (programIdKnown && files.identify(full, id) && id == programId) continue;
        if (targetPath(full, newExt) == full) {
            ++list.unchanged;
        } else {
            list.toChange.push_back(std::move(full));
        }
    }
    return list;
}

std::string firstNames(const AppState& state, const std::vector<std::string>& paths,
                       bool namesOnly) {
    std::string text;
    for (std::size_t i = 0; i < paths.size() && i < namesShown; ++i)
        text += "\r\n" + (namesOnly ? pathName(paths[i]) : paths[i]);
    if (paths.size() > namesShown)
        text += "\r\n" + fillIn(state.resourceLines.line(text::moreNames),
                                {std::to_string(paths.size() - namesShown)});
    return text;
}

std::string countQuestion(const AppState& state, const SameFolderList& list,
                          const std::string& newExt) {
    const std::vector<std::string>& toChange = list.toChange;
    const MessageTable& m = state.messageTable;
    const TextLines& lines = state.resourceLines;
    auto bracketed = [&](const std::string& ext) {
        return m[msg::openBracket] + ext + m[msg::closeBracket];
    };
    std::string text =
        fillIn(lines.line(text::sameFolderCount),
               {std::to_string(toChange.size()), bracketed(state.oldExt), bracketed(newExt)});
    text += "\r\n" + firstNames(state, toChange);
    if (!list.unhandled.empty())
        text += "\r\n\r\n" + fillIn(lines.line(text::unhandledNamesSkipped),
                                    {std::to_string(list.unhandled.size())});
    text += "\r\n\r\n" + lines.line(text::changeThem);
    return text;
}

void runSameFolder(AppState& state, FileSystem& files, UserInterface& ui, const std::string& entry,
                   const std::string& newExt, MsClock clock) {
    const MessageTable& m = state.messageTable;
    ui.setStatusTitle(m[msg::statusPrefix] + m[msg::statusCollecting]);
    const SameFolderList list = collectSameFolder(state, files, entry, newExt);
    if (list.toChange.empty()) {
        ui.messageBox(m[msg::nothingToChange], m[msg::pathNotFound], styleOk);
        endRequest(state);
        return;
    }

    // Only a Yes goes on: a question that could not be shown is no consent.
    if (ui.messageBox(countQuestion(state, list, newExt), extChangeCaption(m, state.oldExt, newExt),
                      styleYesNo) != answerYes) {
        ui.messageBox(m[msg::changeCancelled], "", styleOk);
        endRequest(state);
        return;
    }
    RunCounts counted;
    counted.unchanged = list.unchanged;
    counted.unhandled = list.unhandled.size();
    ListedNames names(state, files);
    runOverList(state, files, ui, list.toChange, newExt, counted, names, clock);
}

void runOverList(AppState& state, FileSystem& files, UserInterface& ui,
                 const std::vector<std::string>& entries, const std::string& newExt,
                 const RunCounts& counted, TakenNames& names, MsClock clock) {
    const MessageTable& m = state.messageTable;
    // When the user would rather not rename without a way back, or chose to
    // stop before the first rename, nothing was changed and the fields keep
    // the request.
    RunJournal journal;
    RenamePass pass{state, files, ui, journal, names, {}};
    pass.logs.counts = counted;
    if (!startJournal(state, files, ui, journal) || !renameList(pass, entries, newExt, clock)) {
        ui.messageBox(m[msg::changeCancelled], "", styleOk);
        endRequest(state);
        return;
    }
    finishRunWith(state, files, ui, pass.logs, sameFolderNotice(state, pass.logs.counts));
}

} // namespace kaeru
