#include "core/ui/close_button.h"

namespace kaeru {

CloseDecision decideClose(const CloseInput& in) {
    CloseDecision d{{}, in.pressedBefore, false};
    if (in.overButton) {
        d.looks.push_back(CloseLook::hover);
        if (in.buttonDown) {
            d.pressed = true;
            d.looks.push_back(CloseLook::pressed);
        } else if (in.pressedBefore) {
            d.pressed = false;
            d.looks.push_back(CloseLook::normal);
            // A release over the button's screen area ends the program only
            // while the program's own window is under the pointer, so a click
            // meant for a window covering it does not close this one.
            d.endProgram = in.pointerOnOurWindow;
        }
        return d;
    }
    d.pressed = false;
    d.looks.push_back(in.foregroundIsOurs ? CloseLook::normal : CloseLook::inactive);
    return d;
}

bool isOwnWindow(std::intptr_t window, std::initializer_list<std::intptr_t> ownWindows) {
    for (std::intptr_t own : ownWindows)
        if (own != 0 && window == own) return true;
    return false;
}

bool insideCloseArea(int left, int top, int right, int bottom, int x, int y) {
    return left <= x && x <= right && top <= y && y <= bottom;
}

} // namespace kaeru
