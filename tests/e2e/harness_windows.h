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

// Polls `done` until it holds or `timeoutMs` has passed, dispatching the
// driver's own window messages meanwhile. True when it held.
bool waitUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000);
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
