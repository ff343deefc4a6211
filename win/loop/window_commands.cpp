#include "win/loop/window_commands.h"

#include "core/app/texts.h"
#include "core/engine/undo.h"
#include "core/engine/user_interface.h"
#include "win/loop/guarded_run.h"
#include "win/runtime/platform.h"
#include "win/runtime/wide_path.h"
#include "win/ui/file_drop.h"
#include "win/ui/window_menu.h"
#include "win/ui/window_of.h"

#include <shellapi.h>

namespace kaeru::win {

namespace {

void takeDrop(AppState& state) {
    std::wstring wide;
    if (!takeDroppedPath(state, wide)) return;
    std::string path;
    if (!toAnsiExactly(wide, path)) {
        messageBox(state.resourceLines.line(text::unhandledName), "", styleOk);
        return;
    }
    state.pathText = path;
    useSurface(surface::panel);
    setControlText(control::pathField, state.pathText);
}

// With the program the user has for text files.
void openReport(const AppState& state) {
    const std::string& report = state.messageTable[msg::reportPath];
    const HINSTANCE started = ShellExecuteA(windowOf(state, surface::mainWindow), "open",
                                            report.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // Values above 32 mean success.
    if (reinterpret_cast<INT_PTR>(started) <= 32)
        messageBox(state.resourceLines.line(text::reportNotOpened) + "\r\n" + report, "", styleOk);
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
    default:
        return PassEnd::next;
    }
}

} // namespace kaeru::win
