#include "core/loop/idle_wait.h"

namespace kaeru {

int idleWaitMs(const AfterPass& pass) {
    if (pass.paused || pass.inputWaiting) return 0;
    if (pass.pointerWasOnIt && !pass.pointerOnCloseButton) return 0;
    return idleIntervalMs;
}

int restLookMs(int ms, bool buttonHeld) {
    return buttonHeld && ms > heldButtonLookMs ? heldButtonLookMs : ms;
}

} // namespace kaeru
