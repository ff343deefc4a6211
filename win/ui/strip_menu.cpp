#include "win/ui/strip_menu.h"

#include "win/ui/window_of.h"

namespace kaeru::win {

namespace {

// What is chosen goes the usual way, as a system command to the main window.
void trackMenuAt(const AppState& state, POINT screen, UINT button) {
    const HWND main = windowOf(state, surface::mainWindow);
    // Without the foreground the menu would not close on a click elsewhere.
    SetForegroundWindow(main);
    const UINT command = static_cast<UINT>(TrackPopupMenu(
        GetSystemMenu(main, FALSE), TPM_RETURNCMD | button, screen.x, screen.y, 0, main, nullptr));
    if (command) PostMessageA(main, WM_SYSCOMMAND, command, MAKELPARAM(screen.x, screen.y));
}

} // namespace

void openMenuAt(const AppState& state, HWND clicked, POINT screen) {
    if (clicked != windowOf(state, surface::titleStrip) &&
        clicked != windowOf(state, surface::closeButton))
        return;
    trackMenuAt(state, screen, TPM_RIGHTBUTTON);
}

void openMenuFromKeyboard(const AppState& state) {
    RECT window{};
    GetWindowRect(windowOf(state, surface::mainWindow), &window);
    trackMenuAt(state, POINT{window.left, window.top}, TPM_LEFTBUTTON);
}

} // namespace kaeru::win
