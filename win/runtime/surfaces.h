#pragma once
// Internal to the runtime: the record behind each surface id.

#include "win/runtime/backing_image.h"
#include "win/runtime/scoped_win.h"

#include <memory>
#include <string>
#include <vector>

namespace kaeru::win {

struct Control {
    HWND hwnd = nullptr;
    std::string* text = nullptr; // bound text of a field
    int* value = nullptr;        // bound integer of a checkbox
    std::string hint;            // a field's text that a click selects whole
    // What a field takes for a pasted text of several lines; none pastes
    // the first line, as an EDIT does.
    std::string (*linesPaste)(const std::string& pasted) = nullptr;
    // Where such a field keeps the pasted names the program cannot hold,
    // left out of the paste, as they show, for the program to tell of them.
    std::vector<std::string>* refusedNames = nullptr;
    ScopedFont font;
};

struct Surface {
    bool exists = false;
    HWND hwnd = nullptr;
    BackingImage image;
    int x = 0;
    int y = 0;
    COLORREF colour = RGB(0, 0, 0);
    std::string fontFace;
    int fontHeight = 0;
    int fontStyle = 0;
    ScopedFont font;
    bool update = true;
    int defaultWidth = 0;
    int defaultHeight = 0;
    int pendingFocus = -1;
    int enterButton = -1; // the button that Enter in a field clicks
    std::vector<std::unique_ptr<Control>> controls;
};

Surface& surface(int id);
Surface& current();
int surfaceIdOf(HWND hwnd);
// Copies a rectangle of the backing image to the window, when it has one.
void present(Surface& s, const RECT& area);
// `style` bits: 1 bold, 2 italic, 4 underlined; the Japanese character set.
HFONT makeFont(const std::string& face, int pixelHeight, int style);
// Keeps a control's bound value equal to what it shows; true when the
// notification came from one of the surface's controls.
bool updateBinding(Surface& s, HWND control, int code);
// Tab and Shift+Tab pressed in a control move the focus to the next or the
// previous control of its surface; true when the key was taken so.
bool moveFocusByTab(const MSG& msg);
// Enter (main or keypad) on a focused push button presses it, as Space does;
// true when the key was taken so.
bool pressButtonByEnter(const MSG& msg);
// WM_CTLCOLOREDIT of a field: its hint in grey, any other text in black.
LRESULT fieldColours(HWND field, HDC dc);

} // namespace kaeru::win
