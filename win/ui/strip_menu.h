#pragma once
// The strip has no caption bar for the system to open the window menu from,
// so a right click on it, or on its close button, opens the menu here, and
// so do Alt+Space, Shift+F10 and the menu key.

#include <windows.h>

namespace kaeru::win {

// Opens the main window's menu at `screen` when `clicked` is the strip or the
// close button; what is chosen goes the usual way, as a system command to the
// main window.
void openMenuAt(HWND clicked, POINT screen);

// Opens the menu from the keyboard, where a caption's menu would open: at the
// window's top left.
void openMenuFromKeyboard();

} // namespace kaeru::win
