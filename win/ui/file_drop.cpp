/*
 * Takes in files dropped on the program's windows and puts arriving paths into the panel's path
 * field. noteDrop copies the names out of the drop handle into the intake state, still wide.
 * putInPathField converts wide paths to the program's text, tells the user of those it cannot
 * take, and hands the rest to takeArrival to combine with the field.
 */
#include "win/ui/file_drop.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/intake/arrivals.h"
#include "core/engine/base/user_interface.h"
#include "core/engine/report/notice_parts.h"
#include "win/runtime/platform.h"
#include "win/runtime/wide_text.h"
#include "win/ui/window_ids.h"

#include <utility>

namespace kaeru::win {

void acceptDrops() {
    // The strip, the close button and the panel are popups of their own,
    // re-parented, so each takes drops itself.
    for (int id : {surface::mainWindow, surface::titleStrip, surface::closeButton, surface::panel})
        DragAcceptFiles(surfaceWindow(id), TRUE);
}

void noteDrop(AppState& state, HDROP drop) {
    std::vector<std::wstring> paths;
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = DragQueryFileW(drop, i, nullptr, 0);
        if (length == 0) continue;
        // The length excludes the terminator that the call writes: a name of 8 characters needs a
        // buffer of 9, cut back to 8 afterwards.
        std::wstring path(length + 1, L'\0');
        if (DragQueryFileW(drop, i, &path[0], length + 1) != length) continue;
        path.resize(length);
        paths.push_back(path);
    }
    // A drop without a readable name leaves an earlier noted one in place; otherwise the new list
    // replaces it.
    if (paths.empty()) return;
    state.intake.droppedPaths = std::move(paths);
    state.intake.droppedRefused = 0;
    state.intake.droppedStartedMs = 0;
    state.intake.droppedArrivedMs = 0;
}

void putInPathField(AppState& state, const std::vector<std::wstring>& paths, std::size_t refused,
                    long long startedMs, long long arrivedMs) {
    // Taking the names out of the state keeps them from being reported again next time.
    std::vector<std::string> refusedNames = std::exchange(state.intake.refusedNames, {});
    std::vector<std::string> taken;
    for (const std::wstring& wide : paths) {
        std::string path;
        if (wide.empty())
            ++refused;
        else if (textOf(wide, path))
            taken.push_back(path);
        else
            refusedNames.push_back(shownText(wide));
    }
    // With `refused` passed as 1, one empty path and two names that do not convert, the total is 1
    // + 1 + 2 = 4.
    refused += refusedNames.size();
    if (refused > 0)
        messageBox(state.texts[text::unhandledName] + firstNames(state.texts, refusedNames, false) +
                       lineEnd +
                       fillIn(state.texts[text::unhandledNamesSkipped], {std::to_string(refused)}),
                   styleOk);
    // Comes after the message, so an arrival refused entirely is still reported while the field
    // stays as it was.
    if (taken.empty()) return;
    // Both copies are made before takeArrival, which is given the field's text and may change it.
    const Intake::LeftOutNames before = state.intake.leftOutNames;
    const std::string fieldBefore = state.pathText;
    const bool joined = takeArrival(state.intake, state.pathText, taken, startedMs, arrivedMs);
    // Joined to the paths already there, the names left out from those
    // still count.
    state.intake.leftOutNames = {state.pathText, refused};
    // The earlier count applies only if the field still held the text it was recorded for: 2 left
    // out before and 1 now make 3, but after an edit just 1.
    if (joined && before.fieldText == fieldBefore) state.intake.leftOutNames.count += before.count;
    useSurface(surface::panel);
    setControlText(control::pathField, state.pathText);
}

} // namespace kaeru::win
