#include "win/runtime/idle_wait.h"

#include "core/loop/idle_wait.h"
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

bool restAfterPass(bool paused, HWND closeButton) {
    // Input seen in the queue stays there until the pause dispatches it, so
    // the passes before the pause need not wait for it again.
    static bool inputWaiting = false;
    static bool pointerWasOnIt = false;
    if (paused) inputWaiting = false;
    AfterPass pass{paused, inputWaiting, false, pointerWasOnIt};
    if (!paused && !inputWaiting) {
        pass.pointerOnCloseButton = pointerOn(closeButton);
        pointerWasOnIt = pass.pointerOnCloseButton;
    }
    const int ms = idleWaitMs(pass);
    if (ms <= 0) return false;
    inputWaiting = waitForInput(static_cast<DWORD>(ms));
    return !inputWaiting;
}

} // namespace kaeru::win
