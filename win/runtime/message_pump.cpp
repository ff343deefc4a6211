// Dispatching window events and the paced waits: the only places, besides the
// modal boxes and dialogs, where the program's windows are served.

#include "win/runtime/platform.h"
#include "win/runtime/surfaces.h"
#include "win/runtime/window_hooks.h"

namespace kaeru::win {

namespace {

void dispatchPending() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) endProgram(static_cast<int>(msg.wParam));
        if (takeWindowMenuKey(msg) || moveFocusByTab(msg) || pressButtonByEnter(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The counter's frequency is fixed at system start, so it is read once.
LONGLONG ticksPerMs() {
    static const LONGLONG perMs = [] {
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
// long does not wait at all. The rest of the millisecond is slept on a
// high-resolution waitable timer, which holds no processor: Sleep(1) and
// ordinary timed waits end only on the system timer's tick, up to about 16 ms
// on Windows, which would stretch the thousand yields of a search through a
// thousand taken names from about one second to about sixteen. Where the
// system has no such timer the yield spins on the counter as before.
// The timer is made once and kept for the process: it holds no value from
// one yield to the next, each yield sets it afresh.
void shortYield(long long& lastEnd) {
    // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION; older SDK headers lack the name.
    constexpr DWORD highResolution = 0x00000002;
    static const HANDLE timer =
        CreateWaitableTimerExW(nullptr, nullptr, highResolution, TIMER_ALL_ACCESS);
    dispatchPending();
    const LONGLONG left = ticksPerMs() - (now() - lastEnd);
    if (timer && left > 0) {
        LARGE_INTEGER due;
        due.QuadPart = -(left * 10000 + ticksPerMs() - 1) / ticksPerMs(); // 100 ns units, relative
        if (SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE))
            WaitForSingleObject(timer, INFINITE);
    }
    while (now() - lastEnd < ticksPerMs())
        Sleep(0);
    lastEnd = now();
}

} // namespace kaeru::win
