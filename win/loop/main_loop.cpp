#include "win/loop/main_loop.h"

#include "core/loop/pacer.h"
#include "win/runtime/idle_wait.h"
#include "win/runtime/platform.h"
#include "win/ui/title_strip.h"

namespace kaeru {

using namespace kaeru::win;

namespace {

HWND windowOf(const AppState& state, int id) {
    return reinterpret_cast<HWND>(state.windowHandles[id]);
}

void dragWindow(AppState& state) {
    if (state.foregroundWindow != state.windowHandles[titleStrip] || state.keyStates[1] != 1)
        return;
    // The window system runs its move loop and returns on release.
    SendMessageA(windowOf(state, mainWindow), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    // The strip was made foreground only to start the move; hand it back to
    // the main window so a later press elsewhere does not start another.
    SetForegroundWindow(windowOf(state, mainWindow));
}

// A press on the strip makes it the foreground window, which is what starts
// a move. The window system may hand the foreground back to the main window
// while it processes the same click, so the press is only noted here and
// acted on when the next pass samples the button; a press anywhere else on
// the program gives the foreground to the main window, so it never starts a
// move.
bool stripPressPending = false;

void installMoveTrigger(const AppState& state) {
    const HWND main = windowOf(state, mainWindow);
    setPressHandler([main](int id) {
        if (id == titleStrip) {
            stripPressPending = true;
        } else {
            stripPressPending = false;
            SetForegroundWindow(main);
        }
    });
}

void takeStripPress(const AppState& state) {
    if (!stripPressPending) return;
    stripPressPending = false;
    if (state.keyStates[1] == 1) SetForegroundWindow(windowOf(state, titleStrip));
}

} // namespace

void enterMainLoop(AppState& state, Host& host) {
    installMoveTrigger(state);
    for (;;) {
        state.currentTitle() = state.baseTitle();
        tt(state);
        showSurface(panel);
        while (runPass(state, host) == PassEnd::next) {
        }
    }
}

PassEnd runPass(AppState& state, Host& host) {
    useSurface(panel);
    enableControl(sameFolderBox, false);
    state.keyStates[1] = (GetAsyncKeyState(VK_LBUTTON) & 0x8000) ? 1 : 0;
    takeStripPress(state);
    state.foregroundWindow = reinterpret_cast<WindowHandle>(GetForegroundWindow());
    mo(state);
    dragWindow(state);
    if (state.foregroundWindow != state.lastForeground) {
        state.lastForeground = state.foregroundWindow;
        tt(state);
    }
    if (bt(state, host, browseButton) == PassEnd::reenter) return PassEnd::reenter;
    if (bt(state, host, changeButton) == PassEnd::reenter) return PassEnd::reenter;
    if (IsZoomed(windowOf(state, mainWindow))) ShowWindow(windowOf(state, mainWindow), SW_RESTORE);
    const bool paused = countPass(state.loopPacer);
    if (paused) pause(1);
    restAfterPass(paused, windowOf(state, closeButton));
    return PassEnd::next;
}

} // namespace kaeru
