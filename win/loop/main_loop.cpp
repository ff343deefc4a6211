#include "win/loop/main_loop.h"

#include "core/app/texts.h"
#include "core/loop/pacer.h"
#include "win/loop/window_commands.h"
#include "win/runtime/idle_wait.h"
#include "win/runtime/platform.h"
#include "win/ui/window_move.h"
#include "win/ui/title_strip.h"
#include "win/ui/window_ids.h"

namespace kaeru::win {

void enterMainLoop(AppState& state, FileSystem& files, UserInterface& ui) {
    for (;;) {
        // The caption (the task-bar entry) goes back to the program title
        // together with the strip, so no status of an ended run stays there.
        state.title = state.texts[text::programTitle];
        useSurface(surface::mainWindow);
        setCaption(state.title);
        drawStripForForeground(state);
        showSurface(surface::panel);
        while (runPass(state, files, ui) == PassEnd::next) {
        }
    }
}

PassEnd runPass(AppState& state, FileSystem& files, UserInterface& ui) {
    useSurface(surface::panel);
    state.pass.leftButtonDown = (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
    takeStripPress(state);
    state.pass.foregroundWindow = reinterpret_cast<WindowHandle>(GetForegroundWindow());
    pollCloseButton(state);
    const bool moved = dragWindow(state);
    if (state.pass.foregroundWindow != state.lastForeground) {
        state.lastForeground = state.pass.foregroundWindow;
        drawStripForForeground(state);
    }
    pollBrowseButton(state);
    if (pollChangeButton(state, files, ui) == PassEnd::reenter) return PassEnd::reenter;
    if (pollWindowCommands(state, files, ui) == PassEnd::reenter) return PassEnd::reenter;
    if (IsZoomed(surfaceWindow(surface::mainWindow)))
        ShowWindow(surfaceWindow(surface::mainWindow), SW_RESTORE);
    // After a move the release is already taken from the queue: the next
    // pass, which sees it (over the close button it ends the program), comes
    // at once, as after the pause.
    const bool paused = countPass(state.passesSincePause) || dispatchDue(state.idleRest) || moved;
    if (paused) pause(1);
    restAfterPass(state.idleRest, paused, surfaceWindow(surface::closeButton));
    return PassEnd::next;
}

} // namespace kaeru::win
