#pragma once
// Close requests of the window system (Alt+F4, the task bar, the window
// menu, the end of the session) while a run of the extension change is under
// way. Ending then would leave a renamed entry without its report, so the
// request is held: the run finishes the entry under way, writes its report
// and shows its closing notice, and the program ends after that.

#include <cstdint>
#include <string>

namespace kaeru {

struct CloseHold {
    bool runUnderWay = false;
    bool requested = false;     // a close request arrived during the run
    bool sessionEnding = false; // that request was the end of the session
};

// A close request: true when it is held for the run, false when the program
// may end at once.
bool holdCloseRequest(CloseHold& hold);

// The session asks whether it may end: true when it may now; false while a
// run is under way, which is then held to end the program after the run.
bool sessionMayEnd(CloseHold& hold);

void beginRun(CloseHold& hold);

// The run has written its report and shown its notice: true when the program
// is to end now because a close request was held.
bool endRun(CloseHold& hold);

// A close request waiting for the run: the hold, together with what the
// session is told while it waits.
struct CloseWait {
    CloseHold hold;
    std::intptr_t reasonOwner = 0; // the window that tells the session why (0: none yet)
    std::wstring reason;           // why the session must wait, as the system shows it
    bool reasonShown = false;      // the session has been given the reason
};

} // namespace kaeru
