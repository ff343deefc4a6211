// A field's hint: the text it holds at rest, drawn grey and selected whole.

#include "win/runtime/fields.h"

namespace kaeru::win {

void selectAll(HWND field) {
    SendMessageW(field, EM_SETSEL, 0, -1);
}

bool holdsHint(HWND hwnd, const Control& c) {
    if (c.hint.empty()) return false;
    return fieldText(hwnd) == c.hint;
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
