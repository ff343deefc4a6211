#include "win/runtime/idle_wait.h"

#include "core/loop/idle_wait.h"
#include "core/ui/close_button.h"
#include "win/runtime/scoped_win.h"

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

// Passes every move and press of the mouse on untouched. While it is set the
// system calls it on this thread for input anywhere on the screen, which
// reaches the thread as a sent message and so ends a rest.
LRESULT CALLBACK hearMouse(int code, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Waits for input, with no time bound. While the left button is held, or the
// pointer rests on the close button, it hears of the mouse anywhere on the
// screen: a press released over another program's window, or the pointer gone
// from the close button onto one, tells this program by no input of its own.
// The hook is set for the rest alone, so that no pass's work can hold up the
// mouse of other programs. True when input ended the rest.
bool restFor(HWND closeButton, bool onCloseButton) {
    const bool held = leftButtonHeld();
    if (!restHearsAllOfTheMouse(held, onCloseButton)) return waitFor(wakingInput, INFINITE);
    const bool on = held ? pointerOn(closeButton) : onCloseButton;
    const ScopedHook mouse(SetWindowsHookExW(WH_MOUSE_LL, hearMouse, GetModuleHandleW(nullptr), 0));
    const int lookMs = restLookMs(held, onCloseButton, static_cast<bool>(mouse));
    for (;;) {
        // What the hook was not there to hear: a change since the pass
        // looked, or since the last look. A press while the pointer rests on
        // the button is input; only a held button can come up without any.
        if (held && !leftButtonHeld()) return false;
        if (pointerOn(closeButton) != on) return false;
        if (waitFor(wakingInput, lookMs < 0 ? INFINITE : static_cast<DWORD>(lookMs))) return true;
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
