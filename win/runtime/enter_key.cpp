// Enter as the program's controls take it: in a field it clicks the
// surface's Enter button, on a focused push button it presses that one, each
// on the key's release in the window it went down in.

#include "win/runtime/fields.h"

#include <algorithm>

namespace kaeru::win {

namespace {

HWND enterPressedIn(HWND window) {
    const FieldKeys* keys = fieldKeysOf(window);
    return keys ? reinterpret_cast<HWND>(keys->enterPressedIn) : nullptr;
}

// The window in which Enter went down and has not come up yet; null for none.
void noteEnterDown(HWND window, HWND in) {
    if (FieldKeys* keys = fieldKeysOf(window))
        keys->enterPressedIn = reinterpret_cast<std::intptr_t>(in);
}

} // namespace

bool enterClicks(HWND window, UINT message, LPARAM flags) {
    if (message == WM_KEYDOWN) {
        if (!(flags & (1 << 30))) noteEnterDown(window, window); // not a repeat
        return false;
    }
    const bool click = enterPressedIn(window) == window;
    noteEnterDown(window, nullptr);
    return click;
}

void forgetEnter(HWND window) {
    noteEnterDown(window, nullptr);
}

void latchButton(const Surface& s, HWND button) {
    if (!IsWindowEnabled(button)) return;
    SendMessageW(button, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageW(s.hwnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

bool pressButtonByEnter(const MSG& msg) {
    if ((msg.message != WM_KEYDOWN && msg.message != WM_KEYUP) || msg.wParam != VK_RETURN)
        return false;
    const int id = surfaceIdOf(GetParent(msg.hwnd));
    if (id < 0) return false;
    const Surface& s = surface(id);
    const bool pushButton = std::any_of(s.controls.begin(), s.controls.end(), [&](const auto& c) {
        return c->hwnd == msg.hwnd && !isField(*c) &&
               (GetWindowLongW(msg.hwnd, GWL_STYLE) & BS_PUSHLIKE) != 0;
    });
    if (!pushButton) return false;
    if (enterClicks(msg.hwnd, msg.message, msg.lParam)) latchButton(s, msg.hwnd);
    return true;
}

} // namespace kaeru::win
