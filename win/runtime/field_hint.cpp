// A field's hint: the text it holds at rest, drawn grey and selected whole.

#include "win/runtime/fields.h"

#include <algorithm>

namespace kaeru::win {

void selectAll(HWND field) {
    SendMessageA(field, EM_SETSEL, 0, -1);
}

bool holdsHint(HWND hwnd, const Control& c) {
    if (c.hint.empty()) return false;
    const int length = GetWindowTextLengthA(hwnd);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(
        static_cast<std::size_t>(std::max(0, GetWindowTextA(hwnd, text.data(), length + 1))));
    return text == c.hint;
}

LRESULT fieldColours(HWND field, HDC dc) {
    Surface* owner = nullptr;
    const Control* c = fieldOf(field, owner);
    const bool hint = c && holdsHint(field, *c);
    SetTextColor(dc, GetSysColor(hint ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

} // namespace kaeru::win
