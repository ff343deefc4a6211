#pragma once
// The program's hold on close requests while a run is under way (see
// core/loop/close_hold.h), and its answers to the window system. The record
// lives in the program's state; the window procedure reaches it through the
// windows' bindings (window_bindings.h), and answers with none, before they
// are bound, as when no run is under way.

#include "core/loop/close_hold.h"

#include <windows.h>

#include <string>

namespace kaeru::win {

// From the confirmed change to the closing notice. `owner` is the window that
// tells the session why it must wait, with `reason` (code page 932).
void startHeldRun(CloseWait& held, HWND owner, const std::string& reason);
// Ends the program here when a close request was held during the run.
void finishHeldRun(CloseWait& held);

bool closeRequestedDuringRun(const CloseWait& held);

// WM_CLOSE: true when the request is held for the run under way.
bool holdCloseForRun(CloseWait* wait);
// WM_QUERYENDSESSION: TRUE to let the session end; while a run is under way
// FALSE, with the reason shown to the user, and the program ends once the run
// has written its report.
LRESULT answerQueryEndSession(CloseWait* wait, HWND hwnd);
// WM_ENDSESSION: true when the program may end now.
bool sessionEndMayEndNow(CloseWait* wait, bool ending);

} // namespace kaeru::win
