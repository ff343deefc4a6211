// Where the keyboard focus goes among the controls: given by the program,
// handed back when one of its windows gets it, and moved by Tab.

#include "win/runtime/fields.h"
#include "win/runtime/platform.h"

namespace kaeru::win {

void focusControl(int index) {
    Control& c = controlAt(index);
    Surface& s = current();
    if (s.hwnd && !IsWindowVisible(s.hwnd)) s.pendingFocus = index; // applied once shown
    noteFocus(c.hwnd);
    SetFocus(c.hwnd);
    selectAll(c.hwnd);
}

namespace {

HWND lastFocused(const FieldKeys& keys) {
    return reinterpret_cast<HWND>(keys.lastFocused);
}

} // namespace

void giveFocusBack(HWND window) {
    // The top-level window, which the window system activates, and the
    // surface that holds the control; not the other surfaces, whose own
    // activation the program reads (the strip's starts a window move).
    const FieldKeys* keys = fieldKeysOf(window);
    if (!keys) return;
    const HWND last = lastFocused(*keys);
    if (!last || !IsWindow(last) || !IsWindowVisible(last) || !IsWindowEnabled(last)) return;
    if (GetParent(last) != window && GetAncestor(window, GA_PARENT) != GetDesktopWindow()) return;
    SetFocus(last);
}

void focusLastField(const FieldKeys& keys) {
    const HWND last = lastFocused(keys);
    if (last && IsWindow(last) && IsWindowVisible(last) && IsWindowEnabled(last)) SetFocus(last);
}

bool moveFocusByTab(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB) return false;
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
    const int id = surfaceIdOf(GetParent(msg.hwnd));
    if (id < 0) return false;
    Surface& s = surface(id);
    const int count = static_cast<int>(s.controls.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (s.controls[i]->hwnd == msg.hwnd) at = i;
    if (at < 0) return false;
    // The controls were made in reading order: left to right, top to bottom.
    // A greyed or hidden one is passed over, as a dialog passes it.
    const int step = GetKeyState(VK_SHIFT) < 0 ? count - 1 : 1;
    for (int i = (at + step) % count; i != at; i = (i + step) % count) {
        const HWND next = s.controls[i]->hwnd;
        if (!IsWindowVisible(next) || !IsWindowEnabled(next)) continue;
        // From now on the focus is shown, as Windows shows it once the
        // keyboard is used: the focus rectangle of a button or a box.
        SendMessageW(s.hwnd, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        if (isField(*s.controls[i])) {
            SetFocus(next);
            // A field reached by Tab is selected whole, as in a dialog.
            selectAll(next);
            return true;
        }
        // A radio button that gets the focus unchecked tells its parent of a
        // click; the latching buttons are radio buttons, and reaching one is
        // no press of it: a latch the focus set is cleared.
        const LRESULT check = SendMessageW(next, BM_GETCHECK, 0, 0);
        SetFocus(next);
        if (SendMessageW(next, BM_GETCHECK, 0, 0) != check)
            SendMessageW(next, BM_SETCHECK, static_cast<WPARAM>(check), 0);
        return true;
    }
    return true;
}

} // namespace kaeru::win
