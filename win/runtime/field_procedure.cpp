// The fields' own window procedure: the keys, the focus and the clicks a
// field answers otherwise than an EDIT does.

#include "win/runtime/fields.h"
#include "win/runtime/platform.h"
#include "win/runtime/window_bindings.h"

namespace kaeru::win {

namespace {

// The EDIT procedure a field passes its other messages on to, kept in the
// field's own user data (which the EDIT class leaves to the program).
WNDPROC editProcedure(HWND field) {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(field, GWLP_USERDATA));
}

bool menusHeld(HWND field) {
    const FieldKeys* keys = fieldKeysOf(field);
    return keys && keys->menusHeld;
}

void clickEnterButton(const Surface& s) {
    if (s.enterButton < 0 || s.enterButton >= static_cast<int>(s.controls.size())) return;
    latchButton(s, s.controls[s.enterButton]->hwnd);
}

// Enter and Tab typed into a field insert nothing and make no sound (Tab
// moves the focus before it gets here: moveFocusByTab).
//
// Enter (main or keypad) clicks the surface's Enter button when it comes up
// in the field it went down in, as a button is clicked on its release: held
// down, its repeats do not reach the question that the click brings, and the
// release of an Enter that answered a message box is no click.
//
// A field that holds its hint is selected whole when it gets the focus and
// when it is clicked, so that what is typed or pasted next replaces the hint
// instead of joining it.
LRESULT CALLBACK fieldProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Surface* owner = nullptr;
    switch (message) {
    case WM_CHAR:
        if (wParam == '\r' || wParam == '\n' || wParam == '\t') return 0;
        break;
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (wParam != VK_RETURN) break;
        if (enterClicks(hwnd, message, lParam) && fieldOf(hwnd, owner)) clickEnterButton(*owner);
        return 0;
    case WM_SETFOCUS: {
        noteFocus(hwnd);
        const LRESULT result = CallWindowProcW(editProcedure(hwnd), hwnd, message, wParam, lParam);
        if (const Control* c = fieldOf(hwnd, owner); c && holdsHint(hwnd, *c)) selectAll(hwnd);
        return result;
    }
    case WM_KILLFOCUS:
        forgetEnter(hwnd);
        break;
    case WM_PASTE:
        if (const Control* c = fieldOf(hwnd, owner); c && pasteLines(hwnd, *c)) return 0;
        break;
    case WM_CONTEXTMENU:
        // From the keyboard (the menu key, Shift+F10) the window menu opens
        // instead, or nothing while a run works; the field's own menu opens
        // only for the right button, and not while a run works.
        if (lParam == -1 || menusHeld(hwnd)) return 0;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        if (const Control* c = fieldOf(hwnd, owner); c && holdsHint(hwnd, *c)) {
            SetFocus(hwnd);
            selectAll(hwnd);
            // The right button goes on to open the field's menu (Paste).
            if (message != WM_RBUTTONDOWN) return 0;
        }
        break;
    default:
        break;
    }
    return CallWindowProcW(editProcedure(hwnd), hwnd, message, wParam, lParam);
}

} // namespace

Control* fieldOf(HWND hwnd, Surface*& owner) {
    const int id = surfaceIdOf(GetParent(hwnd));
    if (id < 0) return nullptr;
    owner = &surface(id);
    for (auto& c : owner->controls)
        if (c->hwnd == hwnd) return c.get();
    return nullptr;
}

void subclassField(HWND field) {
    SetWindowLongPtrW(field, GWLP_USERDATA, GetWindowLongPtrW(field, GWLP_WNDPROC));
    SetWindowLongPtrW(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(fieldProcedure));
}

FieldKeys* fieldKeysOf(HWND window) {
    const WindowBindings* bindings = bindingsOf(window);
    return bindings ? bindings->fieldKeys : nullptr;
}

void noteFocus(HWND field) {
    if (FieldKeys* keys = fieldKeysOf(field))
        keys->lastFocused = reinterpret_cast<std::intptr_t>(field);
}

} // namespace kaeru::win
