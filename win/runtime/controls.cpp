#include "win/runtime/platform.h"
#include "win/runtime/surfaces.h"
#include "win/runtime/wide_path.h"

#include <algorithm>

namespace kaeru::win {

namespace {

constexpr int firstControlId = 100;

// Every field is an EDIT window, and all EDIT windows share the class's one
// window procedure. So one saved procedure, taken from the first field
// subclassed, is the right one to pass the other messages on to for every
// field, and one replacement procedure serves them all.
WNDPROC editProcedure = nullptr;

// The record in the program's state that the fields remember their keys and
// focus in, bound once at start-up (the EDIT procedure has no other way to
// reach it).
FieldKeys* keys = nullptr;

HWND lastFocused() {
    return keys ? reinterpret_cast<HWND>(keys->lastFocused) : nullptr;
}

void noteFocus(HWND hwnd) {
    if (keys) keys->lastFocused = reinterpret_cast<std::intptr_t>(hwnd);
}

HWND enterPressedIn() {
    return keys ? reinterpret_cast<HWND>(keys->enterPressedIn) : nullptr;
}

void noteEnterDown(HWND hwnd) {
    if (keys) keys->enterPressedIn = reinterpret_cast<std::intptr_t>(hwnd);
}

Control* fieldOf(HWND hwnd, Surface*& owner) {
    const int id = surfaceIdOf(GetParent(hwnd));
    if (id < 0) return nullptr;
    owner = &surface(id);
    for (auto& c : owner->controls)
        if (c->hwnd == hwnd) return c.get();
    return nullptr;
}

bool holdsHint(HWND hwnd, const Control& c) {
    if (c.hint.empty()) return false;
    const int length = GetWindowTextLengthA(hwnd);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(
        static_cast<std::size_t>(std::max(0, GetWindowTextA(hwnd, text.data(), length + 1))));
    return text == c.hint;
}

// What a click on a latching button does: it latches, and its parent hears
// of the click. A greyed button takes no click.
void latchButton(const Surface& s, HWND button) {
    if (!IsWindowEnabled(button)) return;
    SendMessageA(button, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(s.hwnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

void clickEnterButton(const Surface& s) {
    if (s.enterButton < 0 || s.enterButton >= static_cast<int>(s.controls.size())) return;
    latchButton(s, s.controls[s.enterButton]->hwnd);
}

void selectAll(HWND field) {
    SendMessageA(field, EM_SETSEL, 0, -1);
}

// The clipboard's text, wide; false when it holds none.
bool clipboardText(HWND owner, std::wstring& wide) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return false;
    bool held = false;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            wide = chars;
            held = true;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return held;
}

// A pasted text as the code page holds it exactly, one line a path. A line
// it cannot hold is left out and counted: the EDIT would read it in its
// best-fit spelling (café as cafe), which may name another entry.
std::string exactLines(const std::wstring& wide, std::size_t& refused) {
    std::string lines;
    std::size_t start = 0;
    while (start <= wide.size()) {
        std::size_t end = wide.find_first_of(L"\r\n", start);
        if (end == std::wstring::npos) end = wide.size();
        const std::wstring line = wide.substr(start, end - start);
        std::string exact;
        if (line.find_first_not_of(L" \t") == std::wstring::npos) {
            // a blank line names nothing
        } else if (toAnsiExactly(line, exact)) {
            lines += exact + "\r\n";
        } else {
            ++refused;
        }
        start = end + 1;
    }
    return lines;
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
        if (wParam != VK_RETURN) break;
        if (!(lParam & (1 << 30))) noteEnterDown(hwnd); // not a repeat
        return 0;
    case WM_KEYUP:
        if (wParam != VK_RETURN) break;
        if (enterPressedIn() == hwnd && fieldOf(hwnd, owner)) clickEnterButton(*owner);
        noteEnterDown(nullptr);
        return 0;
    case WM_SETFOCUS: {
        noteFocus(hwnd);
        const LRESULT result = CallWindowProcA(editProcedure, hwnd, message, wParam, lParam);
        if (const Control* c = fieldOf(hwnd, owner); c && holdsHint(hwnd, *c)) selectAll(hwnd);
        return result;
    }
    case WM_KILLFOCUS:
        noteEnterDown(nullptr);
        break;
    case WM_PASTE:
        if (const Control* c = fieldOf(hwnd, owner); c && c->linesPaste) {
            std::wstring wide;
            if (!clipboardText(hwnd, wide)) break;
            std::string exact;
            const bool whole = toAnsiExactly(wide, exact);
            // One line the code page holds is pasted as the EDIT pastes it.
            if (whole && wide.find_first_of(L"\r\n") == std::wstring::npos) break;
            std::size_t refused = 0;
            const std::string line = c->linesPaste(whole ? exact : exactLines(wide, refused));
            if (!line.empty())
                SendMessageA(hwnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
            if (c->refusedNames) *c->refusedNames += refused;
            return 0;
        }
        break;
    case WM_CONTEXTMENU:
        // From the keyboard (the menu key, Shift+F10) the window menu opens
        // instead, or nothing while a run works; the field's own menu opens
        // only for the right button, and not while a run works.
        if (lParam == -1 || (keys && keys->menusHeld)) return 0;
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
    return CallWindowProcA(editProcedure, hwnd, message, wParam, lParam);
}

Control& addControl(Surface& s, HWND hwnd) {
    if (!hwnd) errorStop("CreateWindowEx (control)");
    auto control = std::make_unique<Control>();
    control->hwnd = hwnd;
    control->font.reset(makeFont(s.fontFace.empty() ? "MS Shell Dlg" : s.fontFace,
                                 s.fontHeight > 0 ? s.fontHeight : 12, s.fontStyle));
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(control->font.get()), FALSE);
    s.controls.push_back(std::move(control));
    return *s.controls.back();
}

Control& controlAt(int index) {
    Surface& s = current();
    if (index < 0 || index >= static_cast<int>(s.controls.size()))
        errorStop("control " + std::to_string(index));
    return *s.controls[index];
}

HMENU controlId(const Surface& s) {
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(firstControlId + s.controls.size()));
}

bool isField(const Control& c) {
    return c.text != nullptr;
}

} // namespace

void setDefaultControlSize(int width, int height) {
    current().defaultWidth = width;
    current().defaultHeight = height;
}

int createCheckbox(const std::string& caption, int* bound) {
    Surface& s = current();
    HWND hwnd = CreateWindowExA(0, "BUTTON", caption.c_str(),
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, s.x, s.y,
                                s.defaultWidth, s.defaultHeight, s.hwnd, controlId(s),
                                GetModuleHandleA(nullptr), nullptr);
    Control& c = addControl(s, hwnd);
    c.value = bound;
    if (bound) SendMessageA(hwnd, BM_SETCHECK, *bound ? BST_CHECKED : BST_UNCHECKED, 0);
    s.y += s.defaultHeight;
    return static_cast<int>(s.controls.size()) - 1;
}

int createField(std::string* bound, int width, int height, int limit) {
    Surface& s = current();
    const bool first = [&] {
        for (const auto& c : s.controls)
            if (isField(*c)) return false;
        return true;
    }();
    HWND hwnd =
        CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", bound->c_str(),
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, s.x, s.y, width,
                        height, s.hwnd, controlId(s), GetModuleHandleA(nullptr), nullptr);
    Control& c = addControl(s, hwnd);
    c.text = bound;
    SendMessageA(hwnd, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
    WNDPROC previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(fieldProcedure)));
    if (!editProcedure) editProcedure = previous;
    s.y += height;
    const int index = static_cast<int>(s.controls.size()) - 1;
    if (first) focusControl(index);
    return index;
}

HWND controlHandle(int index) {
    return controlAt(index).hwnd;
}

HWND controlHandle(int surfaceId, int index) {
    Surface& s = surface(surfaceId);
    if (index < 0 || index >= static_cast<int>(s.controls.size()))
        errorStop("control " + std::to_string(index));
    return s.controls[index]->hwnd;
}

void enableControl(int index, bool enabled) {
    EnableWindow(controlAt(index).hwnd, enabled);
}

void focusControl(int index) {
    Control& c = controlAt(index);
    Surface& s = current();
    if (s.hwnd && !IsWindowVisible(s.hwnd)) s.pendingFocus = index; // applied once shown
    noteFocus(c.hwnd);
    SetFocus(c.hwnd);
    selectAll(c.hwnd);
}

void rememberFieldKeysIn(FieldKeys& record) {
    keys = &record;
}

void setFieldHint(int index, const std::string& hint) {
    controlAt(index).hint = hint;
}

void setFieldLinesPaste(int index, std::string (*oneLine)(const std::string& pasted),
                        std::size_t* refusedNames) {
    Control& c = controlAt(index);
    c.linesPaste = oneLine;
    c.refusedNames = refusedNames;
}

void setEnterButton(int index) {
    controlAt(index);
    current().enterButton = index;
}

void giveFocusBack(HWND window) {
    // The top-level window, which the window system activates, and the
    // surface that holds the control; not the other surfaces, whose own
    // activation the program reads (the strip's starts a window move).
    const HWND last = lastFocused();
    if (!last || !IsWindow(last) || !IsWindowVisible(last) || !IsWindowEnabled(last)) return;
    if (GetParent(last) != window && GetAncestor(window, GA_PARENT) != GetDesktopWindow()) return;
    SetFocus(last);
}

void focusLastField() {
    const HWND last = lastFocused();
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
        SendMessageA(s.hwnd, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        if (isField(*s.controls[i])) {
            SetFocus(next);
            // A field reached by Tab is selected whole, as in a dialog.
            selectAll(next);
            return true;
        }
        // A radio button that gets the focus unchecked tells its parent of a
        // click; the latching buttons are radio buttons, and reaching one is
        // no press of it: a latch the focus set is cleared.
        const LRESULT check = SendMessageA(next, BM_GETCHECK, 0, 0);
        SetFocus(next);
        if (SendMessageA(next, BM_GETCHECK, 0, 0) != check)
            SendMessageA(next, BM_SETCHECK, static_cast<WPARAM>(check), 0);
        return true;
    }
    return true;
}

bool pressButtonByEnter(const MSG& msg) {
    if ((msg.message != WM_KEYDOWN && msg.message != WM_KEYUP) || msg.wParam != VK_RETURN)
        return false;
    const int id = surfaceIdOf(GetParent(msg.hwnd));
    if (id < 0) return false;
    const Surface& s = surface(id);
    const bool pushButton = std::any_of(s.controls.begin(), s.controls.end(), [&](const auto& c) {
        return c->hwnd == msg.hwnd && !isField(*c) &&
               (GetWindowLongA(msg.hwnd, GWL_STYLE) & BS_PUSHLIKE) != 0;
    });
    if (!pushButton) return false;
    // As in a field: the press is the release of an Enter that went down on
    // this button, so its repeats, and the release of an Enter that answered
    // a box, click nothing.
    if (msg.message == WM_KEYDOWN) {
        if (!(msg.lParam & (1 << 30))) noteEnterDown(msg.hwnd);
        return true;
    }
    if (enterPressedIn() == msg.hwnd) latchButton(s, msg.hwnd);
    noteEnterDown(nullptr);
    return true;
}

LRESULT fieldColours(HWND field, HDC dc) {
    Surface* owner = nullptr;
    const Control* c = fieldOf(field, owner);
    const bool hint = c && holdsHint(field, *c);
    SetTextColor(dc, GetSysColor(hint ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

void setControlText(int index, const std::string& text) {
    Control& c = controlAt(index);
    SetWindowTextA(c.hwnd, text.c_str());
    if (c.text) *c.text = text;
    if (GetFocus() == c.hwnd && !c.hint.empty() && text == c.hint) selectAll(c.hwnd);
}

void setControlCheck(int index, int value) {
    Control& c = controlAt(index);
    SendMessageA(c.hwnd, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
    if (c.value) *c.value = value ? 1 : 0;
}

bool updateBinding(Surface& s, HWND control, int code) {
    for (auto& c : s.controls) {
        if (c->hwnd != control) continue;
        if (c->text && (code == EN_UPDATE || code == EN_CHANGE)) {
            const int length = GetWindowTextLengthA(control);
            std::string text(static_cast<std::size_t>(length) + 1, '\0');
            const int got = GetWindowTextA(control, text.data(), length + 1);
            text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
            // The hint is drawn grey and a value black: the whole field is
            // drawn again when the text turns from one into the other.
            if (!c->hint.empty() && (*c->text == c->hint) != (text == c->hint))
                InvalidateRect(control, nullptr, TRUE);
            *c->text = text;
        } else if (c->value && code == BN_CLICKED) {
            *c->value = SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
        }
        return true;
    }
    return false;
}

} // namespace kaeru::win
