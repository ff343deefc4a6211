#include "win/ui/window_move.h"

#include "win/runtime/platform.h"
#include "win/ui/title_strip.h"
#include "win/ui/window_ids.h"

namespace kaeru::win {

namespace {

bool leftButtonDown() {
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
}

// The window system runs its move loop and returns on release.
void runMoveLoop() {
    SendMessageW(surfaceWindow(surface::mainWindow), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    // The strip may have been made foreground only to start the move; hand it
    // back to the main window so a later press elsewhere does not start
    // another.
    SetForegroundWindow(surfaceWindow(surface::mainWindow));
}

} // namespace

// A press on the strip makes it the foreground window, which is what starts
// a move. The window system may hand the foreground back to the main window
// while it processes the same click, so the press is only noted here and
// acted on when the next pass samples the button; a press anywhere else on
// the program gives the foreground to the main window, so it never starts a
// move.
void notePress(AppState& state, int surfaceId) {
    if (surfaceId == surface::titleStrip || surfaceId == surface::closeButton)
        takeCloseAreaPress(state);
    if (surfaceId == surface::titleStrip) {
        state.stripPressPending = true;
    } else {
        state.stripPressPending = false;
        SetForegroundWindow(surfaceWindow(surface::mainWindow));
    }
}

void takeStripPress(AppState& state) {
    if (!state.stripPressPending) return;
    state.stripPressPending = false;
    if (state.pass.leftButtonDown) SetForegroundWindow(surfaceWindow(surface::titleStrip));
}

bool dragWindow(AppState& state) {
    const auto strip = reinterpret_cast<WindowHandle>(surfaceWindow(surface::titleStrip));
    if (state.pass.foregroundWindow != strip || !state.pass.leftButtonDown) return false;
    runMoveLoop();
    return true;
}

void moveIfStripHeld(AppState& state) {
    if (!state.stripPressPending) return;
    state.stripPressPending = false;
    if (leftButtonDown()) runMoveLoop();
}

} // namespace kaeru::win
