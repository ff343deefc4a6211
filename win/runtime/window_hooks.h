#pragma once
// Window events that the program's own parts answer, kept apart from the
// window procedure: the window menu's commands and its opening, a right click
// on a window, and files dropped onto one.

#include <windows.h>

#include <shellapi.h>

#include <functional>

namespace kaeru::win {

struct WindowHooks {
    // A command of a window menu; true when it is one of the program's own.
    std::function<bool(HWND hwnd, UINT command)> systemCommand;
    // A menu is about to open: a chance to grey its items.
    std::function<void(HMENU menu)> menuOpening;
    // The right button released over a window, at a screen point.
    std::function<void(HWND hwnd, POINT screen)> rightClick;
    // Files dropped onto a window; the drop is finished by the caller.
    std::function<void(HDROP drop)> filesDropped;
    // Data another process sent with WM_COPYDATA; true when it was taken.
    std::function<bool(const COPYDATASTRUCT& data)> dataArrived;
    // A key that opens the window menu: Alt+Space, Shift+F10 or the menu key.
    std::function<void()> windowMenuKey;
};

void setWindowHooks(WindowHooks hooks);

// Called by the window procedure, one per message.
bool onSystemCommand(HWND hwnd, WPARAM wParam);
void onMenuOpening(HMENU menu);
LRESULT onRightButtonUp(HWND hwnd, LPARAM lParam);
LRESULT onDropFiles(HDROP drop);
LRESULT onCopyData(const COPYDATASTRUCT* data);
// Called by the message pump for every message before it is translated: true
// when it was a key that opens the window menu, which is then handled and
// goes no further (neither to the field, whose own menu it would open, nor
// to the system's handling of Alt).
bool takeWindowMenuKey(const MSG& msg);

} // namespace kaeru::win
