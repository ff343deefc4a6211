#pragma once
// The real pointer and keyboard.

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace e2e {

// The real pointer and left button, and the keyboard of the focused window.
void pointerTo(int x, int y);
void pointerTo(POINT p);
POINT pointer();
void pressLeft();
void releaseLeft();
void click(POINT p);
void rightClick(POINT p);
// Moves with the left button held, in small steps, as a hand would.
void glideTo(POINT to, int steps = 10);
void typeText(const std::string& text); // Unicode key events, one per character
void pressKey(WORD vk);
void pressKeys(std::initializer_list<WORD> chord); // e.g. {VK_SHIFT, VK_END}
// The left button up and the pointer parked at the screen's top-left corner.
void restInput();

// A drag with the button pressed, moved and released in the X server, as a
// physical mouse does, so that the window manager sees it as well (Wine hands
// window moves to it). Runs xdotool from the driver; false without it.
bool physicalInputAvailable();
void physicalDrag(POINT from, POINT to, int steps = 12);
// xdotool commands run as one (for example "mousemove 10 20 click 1 type
// abc"), as fast as the X server takes them; returns once they have ended.
// `type` takes every word after it as text to type: put it last, or give the
// keys one by one with `key`.
bool physicalInput(const std::string& commands);
std::string xdoPoint(POINT p); // "X Y" for a mousemove
// Keys pressed in the X server, as a physical keyboard does, one xdotool
// command per step ("type" takes every word after it as its text):
// {"type .log", "key Return"}, {"key shift+F10"}. They reach the window that
// has the X input focus. Returns once the last step is done.
bool physicalKeys(std::initializer_list<std::string> steps);
// A click of the left button in the X server at a screen point.
bool physicalClick(POINT p);

// Puts a text (UTF-8) on the clipboard, as copying it in another program does.
bool putOnClipboard(const std::string& text);

// Drops `files` (Windows paths) at a screen point by a real X drag and drop
// (tests/e2e/xdnd_drop.py). Wine cannot wait for a Unix program, so the
// caller watches for the drop's effect.
bool dropOnto(POINT at, const std::vector<std::string>& files);

} // namespace e2e
