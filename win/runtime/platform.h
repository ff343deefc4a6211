#pragma once
// Our GUI runtime over Win32: drawing surfaces with backing images, controls
// bound to program values, fonts, paced waits, dialogs and the error stop.
// Everything runs on the one UI thread; window events are dispatched only
// inside pause(), shortYield() and the modal calls (message boxes, dialogs).

#include "core/ui/field_keys.h"
#include "core/ui/window_options.h"
#include "win/runtime/window_class.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kaeru::win {

constexpr int maxSurfaces = 10;

// Registers the window class once.
void initPlatform(HINSTANCE instance);
// Makes the program's folder the current folder. Called once the command
// line is taken: its relative paths name entries of the folder the program
// was started in.
void enterProgramFolder();
// The full path of the program file, and its folder, without a trailing
// backslash except at a drive root, spelled exactly in the code page (by the
// short name where the long one holds a character the code page lacks).
// Empty when no such spelling exists: the program must then not start. Both
// stop with the error report when the program's own name cannot be had.
std::string programFile();
std::string programFolder();

// Surfaces. A new surface has a white image, position (0,0), black colour and
// its update mode on; it becomes the current surface.
void createImage(int id, int width, int height);
// `option`: windowOption bits.
void createWindow(int id, int x, int y, int width, int height, int option);
void useSurface(int id);
// Shows the surface's window, activates it and puts it in the non-topmost band.
void showSurface(int id);
int currentSurface();
HWND surfaceWindow(int id);
int surfaceWidth(int id);
int surfaceHeight(int id);
// The backing image's pixel as 0xRRGGBB.
std::uint32_t surfacePixel(int id, int x, int y);

void moveTo(int x, int y);
void setColour(int red, int green, int blue);
void setFont(const std::string& face, int pixelHeight, int style);
// On: drawing reaches the window at once. Switching it on repaints the window.
void setUpdate(bool on);
// Fills from (x1,y1) to (x2,y2), both ends included.
void fillRect(int x1, int y1, int x2, int y2);
// Copies a rectangle of another surface to the drawing position.
void copyRect(int sourceId, int sx, int sy, int width, int height);
// One line of text at the drawing position, transparent background.
void drawText(const std::string& text);
void setCaption(const std::string& text);

// Pictures. Names beginning with "MEM:" (either case) read the bytes given to
// setMemoryFile; others read a file. Option 0 re-creates the current surface
// at the picture's size first. False when the data is not a picture.
void setMemoryFile(const std::uint8_t* data, std::size_t size);
bool loadPicture(const std::string& name, int option);

// Controls on the current surface, created at the drawing position; each moves
// the position down by its height and gives back its index.
void setDefaultControlSize(int width, int height);
int lineHeight(); // the height of one space in the current font
int createCheckbox(const std::string& caption, int* bound);
int createField(std::string* bound, int width, int height, int limit);
HWND controlHandle(int index);
// The window of a control of another surface; the current surface stays.
HWND controlHandle(int surfaceId, int index);
void enableControl(int index, bool enabled);
void focusControl(int index); // with its whole text selected
// A field's text at rest: a click into the field while it holds this text
// selects all of it.
void setFieldHint(int index, const std::string& hint);
// What the field makes of a paste of several lines (a single-line EDIT
// keeps only the first): `oneLine` gets the whole pasted text. A pasted line
// the program cannot hold is left out and kept, as it shows, in
// `refusedNames`.
void setFieldLinesPaste(int index, std::string (*oneLine)(const std::string& pasted),
                        std::vector<std::string>* refusedNames);
// The latching button that a press of Enter in any field of the current
// surface clicks.
void setEnterButton(int index);
// A window of the program got the keyboard focus: the top-level window and
// the surface of the control that had it last hand it on to that control.
void giveFocusBack(HWND window);
// Gives the keyboard focus to the field that had it last, as `keys`
// remember it, as after a dialog, whose owner the system activates when it
// closes.
void focusLastField(const FieldKeys& keys);
void setControlText(int index, const std::string& text);
void setControlCheck(int index, int value);

// Paced waits that dispatch window events.
void pause(int units); // units of 10 ms
// Dispatches pending events; returns once at least 1 ms has passed since the
// previous short yield ended, at `lastEnd` (counter ticks), which it moves on.
void shortYield(long long& lastEnd);
[[noreturn]] void endProgram(int status);
[[noreturn]] void errorStop(const std::string& what);

// Modal boxes, owned by the window of the current surface. Every message box
// carries the caption set once at start-up: the program title.
void setBoxCaption(const std::string& caption);
int messageBox(const std::string& text, int style);
// The open-file dialog under `title`, where several existing files may be
// picked: their full paths, wide as the dialog gives them (one for a single
// pick); empty on cancel. `filterName` names its one filter, of every file.
std::vector<std::wstring> openFileDialog(const std::string& title, const std::string& filterName);
// The system's folder picker with `prompt` above its tree, opened at the
// folder `start` when that names one: the picked folder's full path; empty
// on cancel.
std::wstring pickFolderDialog(const std::string& prompt, const std::string& start);

} // namespace kaeru::win
