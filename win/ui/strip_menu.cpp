#include "win/ui/strip_menu.h"

#include "win/runtime/platform.h"
#include "win/ui/window_ids.h"

namespace kaeru::win {

namespace {

// What is chosen goes the usual way, as a system command to the main window.
void trackMenuAt(POINT screen, UINT button) {
    const HWND main = surfaceWindow(surface::mainWindow);
    // Without the foreground the menu would not close on a click elsewhere.
    SetForegroundWindow(main);
    const UINT command = static_cast<UINT>(TrackPopupMenu(
        GetSystemMenu(main, FALSE), TPM_RETURNCMD | button, screen.x, screen.y, 0, main, nullptr));
    if (command) PostMessageW(main, WM_SYSCOMMAND, command, MAKELPARAM(screen.x, screen.y));
}

} // namespace

void openMenuAt(HWND clicked, POINT screen) {
    if (clicked != surfaceWindow(surface::titleStrip) &&
        clicked != surfaceWindow(surface::closeButton))
        return;
    trackMenuAt(screen, TPM_RIGHTBUTTON);
}

void openMenuFromKeyboard() {
    RECT window{};
    GetWindowRect(surfaceWindow(surface::mainWindow), &window);
    trackMenuAt(POINT{window.left, window.top}, TPM_LEFTBUTTON);
}

} // namespace kaeru::win
