#pragma once
// The close button's reaction to one sample of the pointer and the button,
// and the title strip's choice of look. Plain decisions; drawing is the
// caller's.

#include <initializer_list>
#include <cstdint>
#include <vector>

namespace kaeru {

enum class CloseLook { normal = 0, hover = 1, pressed = 2, inactive = 3 };

struct CloseInput {
    bool overButton;         // pointer inside the 13 x 13 hit area
    bool buttonDown;         // left mouse button held at the sample
    bool pressedBefore;      // closePressed from the previous pass
    bool foregroundIsOurs;   // foreground window is one of the program's
    bool pointerOnOurWindow; // the window under the pointer is closeButton or titleStrip
};

struct CloseDecision {
    std::vector<CloseLook> looks; // copied in this order; the last one stays
    bool pressed;                 // closePressed after this pass
    bool endProgram;
};

CloseDecision decideClose(const CloseInput& in);

// True when `window` is one of the program's windows (main window, title
// strip, close button, panel) in `ownWindows`, where 0 stands for a window
// not made yet; the strip then shows its active look.
bool isOwnWindow(std::intptr_t window, std::initializer_list<std::intptr_t> ownWindows);

// The close button's hit area: both ends included, so one column right of and
// one row below the 12 x 12 button count too.
bool insideCloseArea(int left, int top, int right, int bottom, int x, int y);

} // namespace kaeru
