#include "win/loop/main_loop.h"

#include "core/loop/pacer.h"
#include "win/loop/window_commands.h"
#include "win/runtime/idle_wait.h"
#include "win/runtime/platform.h"
#include "win/ui/window_move.h"
#include "win/ui/title_strip.h"
#include "win/ui/window_of.h"

namespace kaeru::win {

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
    pollBrowseButton(state);
    if (pollChangeButton(state, files, ui) == PassEnd::reenter) return PassEnd::reenter;
    if (pollWindowCommands(state, files, ui) == PassEnd::reenter) return PassEnd::reenter;
    if (IsZoomed(windowOf(state, surface::mainWindow)))
        ShowWindow(windowOf(state, surface::mainWindow), SW_RESTORE);
    const bool paused = countPass(state.loopPacer) || dispatchDue(state.idleRest);
    if (paused) pause(1);
    restAfterPass(state.idleRest, paused, windowOf(state, surface::closeButton));
    return PassEnd::next;
}

} // namespace kaeru::win
