#include "win/runtime/idle_wait.h"

#include "core/ui/close_button.h"

namespace kaeru::win {

namespace {

bool pointerOn(HWND closeButton) {
    RECT r{};
    POINT p{};
    if (!GetWindowRect(closeButton, &r) || !GetCursorPos(&p)) return false;
    return insideCloseArea(r.left, r.top, r.right, r.bottom, p.x, p.y);
}

} // namespace

bool waitForInput(DWORD ms) {
    // MWMO_INPUTAVAILABLE: input already in the queue counts, even when an
    // earlier look at the queue has seen it.
    return MsgWaitForMultipleObjectsEx(0, nullptr, ms, QS_ALLINPUT, MWMO_INPUTAVAILABLE) ==
           WAIT_OBJECT_0;
}

bool restAfterPass(IdleRest& rest, bool paused, HWND closeButton) {
    // Input seen in the queue stays there until the pause dispatches it, so
    // the passes before the pause need not wait for it again.
    if (paused) rest.inputWaiting = false;
    AfterPass pass{paused, rest.inputWaiting, false, rest.pointerWasOnIt};
    if (!paused && !rest.inputWaiting) {
        pass.pointerOnCloseButton = pointerOn(closeButton);
        rest.pointerWasOnIt = pass.pointerOnCloseButton;
    }
    const int ms = idleWaitMs(pass);
    if (ms <= 0) return false;
    rest.inputWaiting = waitForInput(static_cast<DWORD>(ms));
    return !rest.inputWaiting;
}

} // namespace kaeru::win
