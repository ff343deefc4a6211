#include "win/runtime/held_close.h"

#include "win/runtime/platform.h"

namespace kaeru::win {

namespace {

CloseHold hold;
HWND reasonOwner = nullptr;
std::wstring reasonText;
bool reasonShown = false;

void withdrawReason() {
    if (reasonShown) ShutdownBlockReasonDestroy(reasonOwner);
    reasonShown = false;
}

} // namespace

void startHeldRun(HWND owner, const std::string& reason) {
    beginRun(hold);
    reasonOwner = owner;
    const int length =
        MultiByteToWideChar(CP_ACP, 0, reason.data(), static_cast<int>(reason.size()), nullptr, 0);
    reasonText.assign(length > 0 ? static_cast<std::size_t>(length) : 0, L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_ACP, 0, reason.data(), static_cast<int>(reason.size()),
                            &reasonText[0], length);
}

void finishHeldRun() {
    const bool end = endRun(hold);
    withdrawReason();
    if (end) endProgram(0);
}

bool closeRequestedDuringRun() {
    return hold.requested;
}

bool holdCloseForRun() {
    return holdCloseRequest(hold);
}

LRESULT answerQueryEndSession(HWND hwnd) {
    if (sessionMayEnd(hold)) return TRUE;
    // The session waits, and says why, until the run has written its report.
    if (!reasonShown) {
        if (!reasonOwner) reasonOwner = hwnd;
        reasonShown = ShutdownBlockReasonCreate(reasonOwner, reasonText.c_str()) != 0;
    }
    return FALSE;
}

bool sessionEndMayEndNow(bool ending) {
    if (!ending) return false;
    // Ending anyway (the user chose to): the run under way keeps going for
    // as long as the system lets it, and ends the program after its report.
    return !holdCloseRequest(hold);
}

} // namespace kaeru::win
