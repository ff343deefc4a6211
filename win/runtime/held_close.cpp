#include "win/runtime/held_close.h"

#include "win/runtime/platform.h"
#include "win/runtime/wide_path.h"

namespace kaeru::win {

namespace {

// Bound once at start-up; the window procedure has no other way to the
// program's state. Until then no run can be under way, so a request with no
// record is never held.
CloseWait* bound = nullptr;

HWND ownerOf(const CloseWait& held) {
    return reinterpret_cast<HWND>(held.reasonOwner);
}

void withdrawReason(CloseWait& held) {
    if (held.reasonShown) ShutdownBlockReasonDestroy(ownerOf(held));
    held.reasonShown = false;
}

} // namespace

void answerClosesFrom(CloseWait& held) {
    bound = &held;
}

void startHeldRun(CloseWait& held, HWND owner, const std::string& reason) {
    beginRun(held.hold);
    held.reasonOwner = reinterpret_cast<std::intptr_t>(owner);
    held.reason = wideFromAnsi(reason);
}

void finishHeldRun(CloseWait& held) {
    const bool end = endRun(held.hold);
    withdrawReason(held);
    if (end) endProgram(0);
}

bool closeRequestedDuringRun(const CloseWait& held) {
    return held.hold.requested;
}

bool holdCloseForRun() {
    return bound && holdCloseRequest(bound->hold);
}

LRESULT answerQueryEndSession(HWND hwnd) {
    if (!bound || sessionMayEnd(bound->hold)) return TRUE;
    CloseWait& held = *bound;
    // The session waits, and says why, until the run has written its report.
    if (!held.reasonShown) {
        if (!held.reasonOwner) held.reasonOwner = reinterpret_cast<std::intptr_t>(hwnd);
        held.reasonShown = ShutdownBlockReasonCreate(ownerOf(held), held.reason.c_str()) != 0;
    }
    return FALSE;
}

bool sessionEndMayEndNow(bool ending) {
    if (!ending) return false;
    // Ending anyway (the user chose to): the run under way keeps going for
    // as long as the system lets it, and ends the program after its report.
    return !bound || !holdCloseRequest(bound->hold);
}

} // namespace kaeru::win
