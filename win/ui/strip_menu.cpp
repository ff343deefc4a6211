#include "win/ui/strip_menu.h"

#include "win/ui/window_of.h"

namespace kaeru::win {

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

} // namespace kaeru::win
