#pragma once
// Waiting, reading windows of any process, and a window standing for another
// program.

#include "tests/e2e/harness_pixels.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace e2e {

// ---------------------------------------------------------------- waiting

// How long a wait for a state gives it by default. A wait ends as soon as
// the state holds, so the figure only needs to cover a machine busy with
// other work, where a program's reaction can take seconds.
constexpr DWORD patience = 20000;

// Polls `done` until it holds or `timeoutMs` has passed, dispatching the
// driver's own window messages meanwhile. True when it held.
bool waitUntil(const std::function<bool()>& done, DWORD timeoutMs = patience);
// Lets `ms` pass while dispatching the driver's window messages.
void settle(DWORD ms);

// ---------------------------------------------------------------- windows

std::string windowText(HWND hwnd); // WM_GETTEXT, decoded from CP932
bool setWindowText(HWND hwnd, const std::string& text);
std::string classOf(HWND hwnd);
RECT rectOf(HWND hwnd); // screen coordinates
POINT centreOf(const RECT& r);
POINT centreOf(HWND hwnd);
// Position of `child`'s top-left corner in `parent`'s window.
POINT offsetIn(HWND child, HWND parent);
SIZE sizeOf(HWND hwnd);
// Children (all levels) of `parent` with the given control id, optionally of one class.
std::vector<HWND> descendants(HWND parent, int id = -1, const std::string& className = "");
// BM_GETCHECK, or -1 when the window does not answer.
int checkState(HWND button);
// Clicks a button of a dialog or a message box with the pointer once the
// click can reach it, and waits until `dialog` is gone; false when it has no
// such button shown or stays.
bool clickToClose(HWND dialog, int buttonId);

// ---------------------------------------------------------------- focus

// True when no focus of the window manager is on its way that would activate
// a window again while `target` is clicked: the X input focus is on the X
// window of the target's top level, or of the foreground window's when that
// is another one. The window manager gives the focus at its own pace, and
// each focus it gives activates that window again when it arrives; between a
// button's press and its release such an activation (a dialog's own puts the
// keyboard focus back on the control that had it) takes the focus from the
// pressed button, and the release clicks nothing. True as well where it
// cannot be told (no xdotool, a window without an X window of its own).
bool focusSettledFor(HWND target);

// ---------------------------------------------------------------- another program

// A plain window of the driver itself, standing for another program.
class OtherWindow {
  public:
    OtherWindow(const RECT& area, bool topmost, Colour colour = rgb(40, 60, 200));
    ~OtherWindow();
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;

    HWND hwnd() const { return hwnd_; }
    Colour colour() const { return colour_; }
    // Makes it the foreground window by clicking it with the pointer.
    bool activate();
    bool isForeground() const { return GetForegroundWindow() == hwnd_; }

  private:
    HWND hwnd_ = nullptr;
    Colour colour_;
};

} // namespace e2e
