/*
 * Keeps one process-wide set of callbacks and passes window messages on to them, skipping a
 * callback that is empty. Setting new hooks replaces the whole set, so a field left empty there
 * switches off the earlier callback.
 */
#include "win/runtime/window_hooks.h"

#include <shellapi.h>

namespace kaeru::win {

namespace {

WindowHooks hooks;

} // namespace

void setWindowHooks(WindowHooks newHooks) {
    hooks = std::move(newHooks);
}

bool onSystemCommand(HWND hwnd, WPARAM wParam) {
    // The low four bits of a system command are the system's own.
    const UINT command = static_cast<UINT>(wParam & 0xFFF0);
    return hooks.systemCommand && hooks.systemCommand(hwnd, command);
}

void onMenuOpening(HMENU menu) {
    if (hooks.menuOpening) hooks.menuOpening(menu);
}

LRESULT onRightButtonUp(HWND hwnd, LPARAM lParam) {
    // The casts through short keep the sign: an x of 0xFFFF is -1, not 65535.
    POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ClientToScreen(hwnd, &p);
    if (hooks.rightClick) hooks.rightClick(hwnd, p);
    return 0;
}

LRESULT onDropFiles(HDROP drop) {
    if (hooks.filesDropped) hooks.filesDropped(drop);
    // This frees the drop's memory, with or without a callback, so a callback must copy the paths
    // before it returns.
    DragFinish(drop);
    return 0;
}

LRESULT onCopyData(const COPYDATASTRUCT* data) {
    return data && hooks.dataArrived && hooks.dataArrived(*data) ? TRUE : FALSE;
}

bool takeWindowMenuKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    const bool altSpace = msg.message == WM_SYSKEYDOWN && msg.wParam == VK_SPACE;
    const bool shiftF10 = msg.wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0;
    const bool menuKey = msg.wParam == VK_APPS;
    if (!altSpace && !shiftF10 && !menuKey) return false;
    if (hooks.windowMenuKey) hooks.windowMenuKey();
    return true;
}

} // namespace kaeru::win
