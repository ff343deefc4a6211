/*
 * Turns flags about the pointer, button and queue into the choice to rest and the length of a
 * look.
 */
#include "core/loop/idle_wait.h"

namespace kaeru {

bool restsAfter(const AfterPass& pass) {
    if (pass.paused || pass.inputWaiting) return false;
    return !(pass.pointerWasOnIt && !pass.pointerOnCloseButton);
}

bool restHearsAllOfTheMouse(bool buttonHeld, bool onCloseButton) {
    return buttonHeld || onCloseButton;
}

int restLookMs(bool buttonHeld, bool onCloseButton, bool hearsAllOfTheMouse) {
    if (hearsAllOfTheMouse) return -1;
    // The held button goes first: with both true the look is 10 ms, not 50.
    if (buttonHeld) return heldButtonLookMs;
    return onCloseButton ? closeLeaveLookMs : -1;
}

} // namespace kaeru
