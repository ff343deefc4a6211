/*
 * Passes window messages on to the hooks kept in the windows' bindings. Each handler looks the
 * hooks up from the window handle and tests the one it needs before calling it, so an unset hook,
 * or a window not yet bound, simply gets the default answer.
 */
#include "win/runtime/window_hooks.h"

#include "win/runtime/surfaces.h"
#include "win/runtime/window_bindings.h"

#include <shellapi.h>

namespace kaeru::win {

namespace {

// The window's hooks; none before the windows are bound.
const WindowHooks& hooksOf(HWND hwnd) {
    // Static because a reference to it is returned.
    static const WindowHooks none;
    const WindowBindings* bindings = bindingsOf(hwnd);
    return bindings ? bindings->hooks : none;
}

} // namespace

// With the low bits masked off, 0xF063 reaches the hook as 0xF060, which is SC_CLOSE. False lets
// the window procedure pass the message to DefWindowProcW.
bool onSystemCommand(HWND hwnd, WPARAM wParam) {
    // The low four bits of a system command are the system's own.
    const UINT command = static_cast<UINT>(wParam & 0xFFF0);
    const WindowHooks& hooks = hooksOf(hwnd);
    return hooks.systemCommand && hooks.systemCommand(hwnd, command);
}

void onMenuOpening(HWND hwnd, HMENU menu) {
    const WindowHooks& hooks = hooksOf(hwnd);
    if (hooks.menuOpening) hooks.menuOpening(menu);
}

LRESULT onLeftButtonDown(HWND hwnd) {
    const int id = surfaceIdOf(hwnd);
    const WindowHooks& hooks = hooksOf(hwnd);
    if (id >= 0 && hooks.press) hooks.press(id);
    return 0;
}

LRESULT onRightButtonUp(HWND hwnd, LPARAM lParam) {
    // The casts to short keep the sign: 0xFFFF is -1, not 65535.
    POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ClientToScreen(hwnd, &p);
    const WindowHooks& hooks = hooksOf(hwnd);
    if (hooks.rightClick) hooks.rightClick(hwnd, p);
    return 0;
}

LRESULT onDropFiles(HWND hwnd, HDROP drop) {
    const WindowHooks& hooks = hooksOf(hwnd);
    if (hooks.filesDropped) hooks.filesDropped(drop);
    // This frees the drop even when no hook is set, so a hook must copy the names before it
    // returns.
    DragFinish(drop);
    return 0;
}

LRESULT onCopyData(HWND hwnd, const COPYDATASTRUCT* data) {
    const WindowHooks& hooks = hooksOf(hwnd);
    return data && hooks.dataArrived && hooks.dataArrived(*data) ? TRUE : FALSE;
}

bool takeWindowMenuKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    const bool altSpace = msg.message == WM_SYSKEYDOWN && msg.wParam == VK_SPACE;
    // A negative GetKeyState means that the key is down.
    const bool shiftF10 = msg.wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0;
    const bool menuKey = msg.wParam == VK_APPS;
    if (!altSpace && !shiftF10 && !menuKey) return false;
    // msg.hwnd may be a control; bindingsOf then answers from its parent. The key counts as taken
    // even without a hook.
    const WindowHooks& hooks = hooksOf(msg.hwnd);
    if (hooks.windowMenuKey) hooks.windowMenuKey();
    return true;
}

} // namespace kaeru::win
