// The controls of a surface: made at the drawing position, and keeping
// their bound program values equal to what they show.

#include "win/runtime/fields.h"
#include "win/runtime/platform.h"
#include "win/runtime/wide_text.h"

namespace kaeru::win {

namespace {

constexpr int firstControlId = 100;

Control& addControl(Surface& s, HWND hwnd) {
    if (!hwnd) errorStop("CreateWindowEx (control)");
    auto control = std::make_unique<Control>();
    control->hwnd = hwnd;
    control->font.reset(makeFont(s.fontFace.empty() ? "MS Shell Dlg" : s.fontFace,
                                 s.fontHeight > 0 ? s.fontHeight : 12, s.fontStyle));
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(control->font.get()), FALSE);
    s.controls.push_back(std::move(control));
    return *s.controls.back();
}

HMENU controlId(const Surface& s) {
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(firstControlId + s.controls.size()));
}

} // namespace

Control& controlAt(int index) {
    Surface& s = current();
    if (index < 0 || index >= static_cast<int>(s.controls.size()))
        errorStop("control " + std::to_string(index));
    return *s.controls[index];
}

bool isField(const Control& c) {
    return c.text != nullptr;
}

void setDefaultControlSize(int width, int height) {
    current().defaultWidth = width;
    current().defaultHeight = height;
}

int createCheckbox(const std::string& caption, int* bound) {
    Surface& s = current();
    HWND hwnd = CreateWindowExW(0, L"BUTTON", wideOf(caption).c_str(),
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, s.x, s.y,
                                s.defaultWidth, s.defaultHeight, s.hwnd, controlId(s),
                                GetModuleHandleW(nullptr), nullptr);
    Control& c = addControl(s, hwnd);
    c.value = bound;
    if (bound) SendMessageW(hwnd, BM_SETCHECK, *bound ? BST_CHECKED : BST_UNCHECKED, 0);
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
        CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", wideOf(*bound).c_str(),
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, s.x, s.y, width,
                        height, s.hwnd, controlId(s), GetModuleHandleW(nullptr), nullptr);
    Control& c = addControl(s, hwnd);
    c.text = bound;
    SendMessageW(hwnd, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
    subclassField(hwnd);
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

void setFieldHint(int index, const std::string& hint) {
    controlAt(index).hint = hint;
}

void setFieldLinesPaste(int index, std::string (*oneLine)(const std::string& pasted),
                        std::vector<std::string>* refusedNames) {
    Control& c = controlAt(index);
    c.linesPaste = oneLine;
    c.refusedNames = refusedNames;
}

void setEnterButton(int index) {
    controlAt(index);
    current().enterButton = index;
}

void setControlText(int index, const std::string& text) {
    Control& c = controlAt(index);
    SetWindowTextW(c.hwnd, wideOf(text).c_str());
    if (c.text) *c.text = text;
    if (GetFocus() == c.hwnd && !c.hint.empty() && text == c.hint) selectAll(c.hwnd);
}

void setControlCheck(int index, int value) {
    Control& c = controlAt(index);
    SendMessageW(c.hwnd, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
    if (c.value) *c.value = value ? 1 : 0;
}

std::string fieldText(HWND field) {
    const int length = GetWindowTextLengthW(field);
    std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(field, &wide[0], length + 1);
    wide.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    std::string text;
    if (textOf(wide, text)) return text;
    // A character that cannot be held is read as "?", which no path and no
    // extension takes, never as a look-alike that may name another entry
    // (café as cafe). A pair of surrogates is one character.
    text.clear();
    for (std::size_t i = 0; i < wide.size();) {
        const std::size_t units =
            IS_HIGH_SURROGATE(wide[i]) && i + 1 < wide.size() && IS_LOW_SURROGATE(wide[i + 1]) ? 2
                                                                                               : 1;
        std::string part;
        text += textOf(wide.substr(i, units), part) ? part : "?";
        i += units;
    }
    return text;
}

bool updateBinding(Surface& s, HWND control, int code) {
    for (auto& c : s.controls) {
        if (c->hwnd != control) continue;
        if (c->text && (code == EN_UPDATE || code == EN_CHANGE)) {
            const std::string text = fieldText(control);
            // The hint is drawn grey and a value black: the whole field is
            // drawn again when the text turns from one into the other.
            if (!c->hint.empty() && (*c->text == c->hint) != (text == c->hint))
                InvalidateRect(control, nullptr, TRUE);
            *c->text = text;
        } else if (c->value && code == BN_CLICKED) {
            *c->value = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
        }
        return true;
    }
    return false;
}

} // namespace kaeru::win
