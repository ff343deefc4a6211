#include "win/loop/window_commands.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/session/engine_session.h"
#include "core/engine/base/user_interface.h"
#include "win/loop/browse.h"
#include "win/ui/guarded_run.h"
#include "win/runtime/platform.h"
#include "win/runtime/wide_text.h"
#include "win/ui/one_copy.h"
#include "win/ui/file_drop.h"
#include "win/ui/own_shortcut.h"
#include "win/ui/window_menu.h"
#include "win/ui/window_ids.h"

#include <shellapi.h>

#include <utility>

namespace kaeru::win {

namespace {

// A drop, or the paths a later copy handed over: that copy's window is the
// user's wish to see this one, so it comes to the front.
void takeDrop(AppState& state) {
    if (state.intake.handedOver) {
        state.intake.handedOver = false;
        bringToFront(surfaceWindow(surface::mainWindow));
    }
    if (state.intake.droppedPaths.empty() && state.intake.droppedRefused == 0 &&
        state.intake.refusedNames.empty())
        return;
    const std::vector<std::wstring> paths = std::exchange(state.intake.droppedPaths, {});
    putInPathField(state, paths, std::exchange(state.intake.droppedRefused, 0),
                   std::exchange(state.intake.droppedStartedMs, 0),
                   std::exchange(state.intake.droppedArrivedMs, 0));
}

// With the program the user has for text files.
void openReport(const AppState& state) {
    const std::string& report = state.ownFiles.report;
    const HINSTANCE started =
        ShellExecuteW(surfaceWindow(surface::mainWindow), L"open", wideOf(report).c_str(), nullptr,
                      nullptr, SW_SHOWNORMAL);
    // Values above 32 mean success.
    if (reinterpret_cast<INT_PTR>(started) <= 32)
        messageBox(state.texts[text::reportNotOpened] + lineEnd + report, styleOk);
}

} // namespace

PassEnd pollWindowCommands(AppState& state, FileSystem& files, UserInterface& ui) {
    takeDrop(state);
    switch (takeWindowMenuCommand(state)) {
    case undoCommand:
        // An undo is a run: a close request waits for its report and notice.
        runGuarded(state, [&] { runUndo(state, files, ui); });
        return PassEnd::reenter;
    case openReportCommand:
        openReport(state);
        return PassEnd::next;
    case pickFolderCommand:
        browseForFolder(state);
        return PassEnd::next;
    case addSendToCommand:
        if (!addOwnSendToShortcut(state)) messageBox(state.texts[text::sendToNotAdded], styleOk);
        return PassEnd::next;
    case removeSendToCommand:
        if (!removeOwnSendToShortcuts(state))
            messageBox(state.texts[text::sendToNotRemoved], styleOk);
        return PassEnd::next;
    default:
        return PassEnd::next;
    }
}

} // namespace kaeru::win
