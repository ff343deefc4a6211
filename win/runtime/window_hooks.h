#pragma once
// Window events that the program's own parts answer, kept apart from the
// window procedure: the window menu's commands and its opening, a press or a
// right click on a window, files dropped onto one, and data another copy of
// the program sends. The answers are part of the windows' bindings
// (window_bindings.h).

#include <windows.h>

#include <shellapi.h>

#include <functional>

namespace kaeru::win {

struct WindowHooks {
    // A command of a window menu; true when it is one of the program's own.
    std::function<bool(HWND hwnd, UINT command)> systemCommand;
    // A menu is about to open: a chance to grey its items.
    std::function<void(HMENU menu)> menuOpening;
    // The left button pressed on a surface's own window.
    std::function<void(int surfaceId)> press;
    // The right button released over a window, at a screen point.
    std::function<void(HWND hwnd, POINT screen)> rightClick;
    // Files dropped onto a window; the drop is finished by the caller.
    std::function<void(HDROP drop)> filesDropped;
    // Data another process sent with WM_COPYDATA; true when it was taken.
    std::function<bool(const COPYDATASTRUCT& data)> dataArrived;
    // A key that opens the window menu: Alt+Space, Shift+F10 or the menu key.
    std::function<void()> windowMenuKey;
};

// Called by the window procedure of `hwnd`, one per message.
bool onSystemCommand(HWND hwnd, WPARAM wParam);
void onMenuOpening(HWND hwnd, HMENU menu);
LRESULT onLeftButtonDown(HWND hwnd);
LRESULT onRightButtonUp(HWND hwnd, LPARAM lParam);
LRESULT onDropFiles(HWND hwnd, HDROP drop);
LRESULT onCopyData(HWND hwnd, const COPYDATASTRUCT* data);
// Called by the message pump for every message before it is translated: true
// when it was a key that opens the window menu, which is then handled and
// goes no further (neither to the field, whose own menu it would open, nor
// to the system's handling of Alt).
bool takeWindowMenuKey(const MSG& msg);

} // namespace kaeru::win
