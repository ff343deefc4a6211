#include "win/runtime/idle_wait.h"

#include "core/loop/idle_wait.h"
#include "core/ui/close_button.h"

namespace kaeru::win {

namespace {

// Everything that is dispatched, but timers: they do not end a rest.
constexpr DWORD wakingInput = QS_ALLINPUT & ~QS_TIMER;

bool pointerOn(HWND closeButton) {
    RECT r{};
    POINT p{};
    if (!GetWindowRect(closeButton, &r) || !GetCursorPos(&p)) return false;
    return insideCloseArea(r.left, r.top, r.right, r.bottom, p.x, p.y);
}

// When the user last gave any input (a tick count).
DWORD lastInputTime() {
    LASTINPUTINFO info{sizeof info, 0};
    return GetLastInputInfo(&info) ? info.dwTime : 0;
}

bool leftButtonHeld() {
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
}

bool waitFor(DWORD mask, DWORD ms) {
    // MWMO_INPUTAVAILABLE: input already in the queue counts, even when an
    // earlier look at the queue has seen it.
    return MsgWaitForMultipleObjectsEx(0, nullptr, ms, mask, MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0;
}

// A control under the pointer may track it on a timer much shorter than the
// leave tracking needs: Wine's buttons ask for their hover after 1 ms, and
// the leave tracking then runs on that timer (10 ms) for as long as the
// pointer stays. Once the hover has been reported, the leave tracking goes on
// at the system's hover time instead.
constexpr DWORD slowTrackingMs = 100;
void slowLeaveTracking() {
    TRACKMOUSEEVENT tracking{sizeof tracking, TME_QUERY, nullptr, 0};
    if (!TrackMouseEvent(&tracking) || !tracking.hwndTrack) return;
    if (tracking.dwFlags != TME_LEAVE || tracking.dwHoverTime >= slowTrackingMs) return;
    tracking.dwFlags = TME_LEAVE;
    tracking.dwHoverTime = HOVER_DEFAULT;
    TrackMouseEvent(&tracking);
}

// Waits for input, with no time bound. While the left button is held it also
// ends when the button or the pointer's place on the close button changes,
// which a press released over another program's window tells this one by no
// input; while the pointer rests on the close button, when it has left it.
// True when input ended the rest.
bool restFor(HWND closeButton, bool onCloseButton) {
    const bool held = leftButtonHeld();
    const bool on = held ? pointerOn(closeButton) : onCloseButton;
    const int lookMs = restLookMs(held, onCloseButton);
    for (;;) {
        if (waitFor(wakingInput, lookMs < 0 ? INFINITE : static_cast<DWORD>(lookMs))) return true;
        // A press while the pointer rests on the button is input; only a
        // held button can come up without any.
        if (held && !leftButtonHeld()) return false;
        if (pointerOn(closeButton) != on) return false;
    }
}

} // namespace

bool waitForInput(DWORD ms) {
    return waitFor(wakingInput, ms);
}

bool restAfterPass(IdleRest& rest, bool paused, HWND closeButton) {
    bool restAfterPause = false;
    if (paused) {
        // A pause that dispatched nothing but timers, with no input from the
        // user meanwhile, latched nothing the next pass must act on at once.
        restAfterPause =
            rest.dispatchWaiting && rest.timersOnly && lastInputTime() == rest.inputBefore;
        rest.dispatchWaiting = false;
    }
    AfterPass pass{paused && !restAfterPause, rest.dispatchWaiting, false, rest.pointerWasOnIt};
    if (!pass.paused && !rest.dispatchWaiting) {
        pass.pointerOnCloseButton = pointerOn(closeButton);
        rest.pointerWasOnIt = pass.pointerOnCloseButton;
    }
    if (!restsAfter(pass)) return false;
    slowLeaveTracking();
    const bool input = restFor(closeButton, pass.pointerOnCloseButton);
    rest.timersOnly = !input && (GetQueueStatus(QS_TIMER) & QS_TIMER) != 0;
    rest.inputBefore = lastInputTime();
    rest.dispatchWaiting = input || rest.timersOnly;
    return !rest.dispatchWaiting;
}

bool dispatchDue(const IdleRest& rest) {
    return rest.dispatchWaiting;
}

} // namespace kaeru::win
