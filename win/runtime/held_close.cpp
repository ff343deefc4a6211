#include "win/runtime/held_close.h"

#include "win/runtime/platform.h"
#include "win/runtime/wide_text.h"

namespace kaeru::win {

namespace {

HWND ownerOf(const CloseWait& held) {
    return reinterpret_cast<HWND>(held.reasonOwner);
}

void withdrawReason(CloseWait& held) {
    if (held.reasonShown) ShutdownBlockReasonDestroy(ownerOf(held));
    held.reasonShown = false;
}

} // namespace

void startHeldRun(CloseWait& held, HWND owner, const std::string& reason) {
    beginRun(held.hold);
    held.reasonOwner = reinterpret_cast<std::intptr_t>(owner);
    held.reason = wideOf(reason);
}

void finishHeldRun(CloseWait& held) {
    const bool end = endRun(held.hold);
    withdrawReason(held);
    if (end) endProgram(0);
}

bool closeRequestedDuringRun(const CloseWait& held) {
    return held.hold.requested;
}

bool holdCloseForRun(CloseWait* wait) {
    return wait && holdCloseRequest(wait->hold);
}

LRESULT answerQueryEndSession(CloseWait* wait, HWND hwnd) {
    if (!wait || sessionMayEnd(wait->hold)) return TRUE;
    CloseWait& held = *wait;
    // The session waits, and says why, until the run has written its report.
    if (!held.reasonShown) {
        if (!held.reasonOwner) held.reasonOwner = reinterpret_cast<std::intptr_t>(hwnd);
        held.reasonShown = ShutdownBlockReasonCreate(ownerOf(held), held.reason.c_str()) != 0;
    }
    return FALSE;
}

bool sessionEndMayEndNow(CloseWait* wait, bool ending) {
    if (!ending) return false;
    // Ending anyway (the user chose to): the run under way keeps going for
    // as long as the system lets it, and ends the program after its report.
    return !holdCloseForRun(wait);
}

} // namespace kaeru::win
