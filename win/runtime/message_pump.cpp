// Dispatching window events and the paced waits: the only places, besides the
// modal boxes and dialogs, where the program's windows are served.

#include "win/runtime/platform.h"

namespace kaeru::win {

namespace {

void dispatchPending() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) endProgram(static_cast<int>(msg.wParam));
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

LONGLONG ticksPerMs() {
    static LONGLONG perMs = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart / 1000;
    }();
    return perMs;
}

LONGLONG now() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart;
}

} // namespace

void pause(int units) {
    for (int unit = 0; unit < units; ++unit) {
        dispatchPending();
        const LONGLONG start = now();
        const LONGLONG end = start + 10 * ticksPerMs();
        for (LONGLONG t = start; t < end; t = now()) {
            const DWORD wait = static_cast<DWORD>((end - t) / ticksPerMs());
            MsgWaitForMultipleObjectsEx(0, nullptr, wait, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
            dispatchPending();
        }
    }
}

// The millisecond is counted from the end of the previous short yield, so the
// work done in between counts towards it and a step that already took that
// long does not wait at all. The wait itself gives the processor away with
// Sleep(0) and reads the performance counter rather than sleeping for a
// millisecond: Sleep(1) and timed waits end only on the system timer's tick,
// up to about 16 ms on Windows, which would stretch the thousand yields of a
// search through a thousand taken names from about one second to about
// sixteen.
void shortYield() {
    static LONGLONG lastEnd = 0;
    dispatchPending();
    while (now() - lastEnd < ticksPerMs())
        Sleep(0);
    lastEnd = now();
}

} // namespace kaeru::win
