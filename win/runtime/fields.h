#pragma once
// Internal to the runtime: what the parts of a field share. A field is an
// EDIT control bound to a program text; its own window procedure
// (field_procedure.cpp) takes its keys, its focus and its clicks; Enter,
// which presses a button from a field or on the button itself, goes through
// enter_key.cpp, a paste of several lines through field_paste.cpp, and the
// hint through field_hint.cpp.

#include "core/ui/field_keys.h"
#include "win/runtime/surfaces.h"

#include <windows.h>

namespace kaeru::win {

// A control of the current surface; stops with the error report for none.
Control& controlAt(int index);
bool isField(const Control& c);
// The control behind a field's window, and the surface that holds it; null
// when the window is none of the surfaces' controls.
Control* fieldOf(HWND hwnd, Surface*& owner);

// Enter is pressed as a button is clicked, on its release: a WM_KEYDOWN or
// WM_KEYUP of Enter in `window`, true for the release of an Enter that went
// down there. Held down, its repeats press nothing, and the release of an
// Enter that answered a message box is no press.
bool enterClicks(HWND window, UINT message, LPARAM flags);
// `window` lost the focus: an Enter down in it is no press any more.
void forgetEnter(HWND window);
// What a click on a latching button does: it latches, and its parent hears
// of the click. A greyed button takes no click.
void latchButton(const Surface& s, HWND button);

// Gives a new field its own window procedure.
void subclassField(HWND field);

// The text a field shows, as the program holds it; a character it cannot
// hold reads as "?".
std::string fieldText(HWND field);

void selectAll(HWND field);
// True when the field shows its hint, the text it holds at rest.
bool holdsHint(HWND hwnd, const Control& c);

// WM_PASTE in a field whose control takes a paste of several lines: true
// when the paste was taken here, false when the EDIT pastes it as usual.
bool pasteLines(HWND field, const Control& c);

// Where the fields of the window, or of the window a control sits on,
// remember their focus and keys; null before the windows are bound.
FieldKeys* fieldKeysOf(HWND window);
// `field` has the keyboard focus: the one given it back later.
void noteFocus(HWND field);

} // namespace kaeru::win
