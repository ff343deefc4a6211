#include "win/loop/main_loop.h"

#include "core/loop/pacer.h"
#include "win/loop/window_commands.h"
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
    if (state.foregroundWindow != state.windowHandles[surface::titleStrip] ||
        state.keyStates[keyState::leftButton] != 1)
        return;
    // The window system runs its move loop and returns on release.
    SendMessageA(windowOf(state, surface::mainWindow), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    // The strip was made foreground only to start the move; hand it back to
    // the main window so a later press elsewhere does not start another.
    SetForegroundWindow(windowOf(state, surface::mainWindow));
}

// A press on the strip makes it the foreground window, which is what starts
// a move. The window system may hand the foreground back to the main window
// while it processes the same click, so the press is only noted here and
// acted on when the next pass samples the button; a press anywhere else on
// the program gives the foreground to the main window, so it never starts a
// move.
bool stripPressPending = false;

void installMoveTrigger(const AppState& state) {
    const HWND main = windowOf(state, surface::mainWindow);
    setPressHandler([main](int id) {
        if (id == surface::titleStrip) {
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
    if (state.keyStates[keyState::leftButton] == 1)
        SetForegroundWindow(windowOf(state, surface::titleStrip));
}

} // namespace

void enterMainLoop(AppState& state, FileSystem& files, UserInterface& ui) {
    installMoveTrigger(state);
    for (;;) {
        // The caption (the task-bar entry) goes back to the program title
        // together with the strip, so no status of an ended run stays there.
        state.currentTitle() = state.baseTitle();
        useSurface(surface::mainWindow);
        setCaption(state.baseTitle());
        drawStripForForeground(state);
        showSurface(surface::panel);
        while (runPass(state, files, ui) == PassEnd::next) {
        }
    }
}

PassEnd runPass(AppState& state, FileSystem& files, UserInterface& ui) {
    useSurface(surface::panel);
    state.keyStates[keyState::leftButton] = (GetAsyncKeyState(VK_LBUTTON) & 0x8000) ? 1 : 0;
    takeStripPress(state);
    state.foregroundWindow = reinterpret_cast<WindowHandle>(GetForegroundWindow());
    pollCloseButton(state);
    dragWindow(state);
    if (state.foregroundWindow != state.lastForeground) {
        state.lastForeground = state.foregroundWindow;
        drawStripForForeground(state);
    }
    if (pollPushButton(state, files, ui, control::browseButton) == PassEnd::reenter)
        return PassEnd::reenter;
    if (pollPushButton(state, files, ui, control::changeButton) == PassEnd::reenter)
        return PassEnd::reenter;
    if (pollWindowCommands(state, files, ui) == PassEnd::reenter) return PassEnd::reenter;
    if (IsZoomed(windowOf(state, surface::mainWindow)))
        ShowWindow(windowOf(state, surface::mainWindow), SW_RESTORE);
    const bool paused = countPass(state.loopPacer);
    if (paused) pause(1);
    restAfterPass(paused, windowOf(state, surface::closeButton));
    return PassEnd::next;
}

} // namespace kaeru
