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
    static bool pointerWasOnIt = false;
    const bool pointerOnIt = pointerOn(closeButton);
    const int ms = idleWaitMs(AfterPass{paused, pointerOnIt, pointerWasOnIt});
    pointerWasOnIt = pointerOnIt;
    return ms > 0 && !waitForInput(static_cast<DWORD>(ms));
}

} // namespace kaeru::win
