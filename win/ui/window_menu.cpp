#include "win/ui/window_menu.h"

#include "core/engine/journal.h"
#include "core/app/texts.h"
#include "win/engine/file_ops.h"
#include "win/runtime/platform.h"
#include "win/runtime/window_hooks.h"
#include "win/ui/window_of.h"

#include <shellapi.h>

#include <utility>

namespace kaeru::win {

namespace {

bool journalHasRenames(const AppState& state) {
    std::string bytes;
    return readFile(journalPath(state), bytes) && !parseJournal(state, bytes).empty();
}

void greyUnlessAvailable(const AppState& state, HMENU menu) {
    if (menu != GetSystemMenu(windowOf(state, surface::mainWindow), FALSE)) return;
    const bool canUndo = journalHasRenames(state);
    const bool hasReport = exists(state.messageTable[msg::reportPath]);
    EnableMenuItem(menu, undoCommand, MF_BYCOMMAND | (canUndo ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, openReportCommand, MF_BYCOMMAND | (hasReport ? MF_ENABLED : MF_GRAYED));
}

bool noteCommand(AppState& state, UINT command) {
    if (command != undoCommand && command != openReportCommand) return false;
    state.menuCommand = command;
    return true;
}

// The strip has no caption bar for the system to open the menu from, so a
// right click on it opens the menu here; what is chosen goes the usual way,
// as a system command to the main window.
void openMenuAt(const AppState& state, HWND clicked, POINT screen) {
    if (clicked != windowOf(state, surface::titleStrip) &&
        clicked != windowOf(state, surface::closeButton))
        return;
    const HWND main = windowOf(state, surface::mainWindow);
    // Without the foreground the menu would not close on a click elsewhere.
    SetForegroundWindow(main);
    const UINT command = static_cast<UINT>(TrackPopupMenu(GetSystemMenu(main, FALSE),
                                                          TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x,
                                                          screen.y, 0, main, nullptr));
    if (command) PostMessageA(main, WM_SYSCOMMAND, command, MAKELPARAM(screen.x, screen.y));
}

void noteDrop(AppState& state, HDROP drop) {
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    if (length == 0) return;
    std::wstring path(length + 1, L'\0');
    if (DragQueryFileW(drop, 0, &path[0], length + 1) != length) return;
    path.resize(length);
    state.droppedPath = path;
}

} // namespace

void installWindowMenu(AppState& state) {
    const HMENU menu = GetSystemMenu(windowOf(state, surface::mainWindow), FALSE);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, undoCommand, state.resourceLines.line(text::undoMenuItem).c_str());
    AppendMenuA(menu, MF_STRING, openReportCommand,
                state.resourceLines.line(text::openReportMenuItem).c_str());

    // The strip, the close button and the panel are popups of their own,
    // re-parented, so each takes drops itself.
    for (int id : {surface::mainWindow, surface::titleStrip, surface::closeButton, surface::panel})
        DragAcceptFiles(windowOf(state, id), TRUE);

    WindowHooks hooks;
    hooks.systemCommand = [&state](HWND, UINT command) { return noteCommand(state, command); };
    hooks.menuOpening = [&state](HMENU opening) { greyUnlessAvailable(state, opening); };
    hooks.rightClick = [&state](HWND clicked, POINT screen) { openMenuAt(state, clicked, screen); };
    hooks.filesDropped = [&state](HDROP drop) { noteDrop(state, drop); };
    setWindowHooks(std::move(hooks));
}

unsigned takeWindowMenuCommand(AppState& state) {
    return std::exchange(state.menuCommand, 0u);
}

bool takeDroppedPath(AppState& state, std::wstring& path) {
    if (state.droppedPath.empty()) return false;
    path = std::exchange(state.droppedPath, std::wstring());
    return true;
}

} // namespace kaeru::win
