#include "core/loop/idle_wait.h"

namespace kaeru {

bool restsAfter(const AfterPass& pass) {
    if (pass.paused || pass.inputWaiting) return false;
    return !(pass.pointerWasOnIt && !pass.pointerOnCloseButton);
}

int restLookMs(bool buttonHeld, bool onCloseButton) {
    if (buttonHeld) return heldButtonLookMs;
    return onCloseButton ? closeLeaveLookMs : -1;
}

} // namespace kaeru
