/*
 * Records close requests that come between beginRun and endRun, so that endRun can tell the caller
 * to end the program.
 */
#include "core/loop/close_hold.h"

namespace kaeru {

bool holdCloseRequest(CloseHold& hold) {
    if (!hold.runUnderWay) return false;
    hold.requested = true;
    return true;
}

bool sessionMayEnd(CloseHold& hold) {
    if (!hold.runUnderWay) return true;
    hold.requested = true;
    hold.sessionEnding = true;
    return false;
}

void beginRun(CloseHold& hold) {
    hold = CloseHold{};
    hold.runUnderWay = true;
}

bool endRun(CloseHold& hold) {
    // Read first, since the reset clears it.
    const bool end = hold.requested;
    hold = CloseHold{};
    return end;
}

} // namespace kaeru
