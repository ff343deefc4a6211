/*
 * Runs a function between startHeldRun and finishHeldRun, with three controls disabled and
 * menusHeld set meanwhile. The steps are undone in reverse order, so input is back before the held
 * run is finished.
 */
#include "win/loop/guarded_run.h"

#include "core/app/texts.h"
#include "win/runtime/held_close.h"
#include "win/runtime/platform.h"
#include "win/ui/window_of.h"

namespace kaeru::win {

namespace {

constexpr int guardedControls[] = {control::browseButton, control::changeButton,
                                   control::sameFolderBox};

void enableInput(const AppState& state, bool enabled) {
    useSurface(surface::panel);
    for (int index : guardedControls)
        enableControl(index, enabled);
    // The check states are cleared only when input comes back, after the run.
    if (!enabled) return;
    // Clearing the check state sends no notification: it is not a click.
    for (int button : {control::browseButton, control::changeButton})
        SendMessageA(reinterpret_cast<HWND>(state.controlHandles[button]), BM_SETCHECK,
                     BST_UNCHECKED, 0);
}

} // namespace

void runGuarded(AppState& state, const std::function<void()>& run) {
    startHeldRun(state.heldClose, windowOf(state, surface::mainWindow),
                 state.resourceLines.line(text::finishingRun));
    enableInput(state, false);
    state.fieldKeys.menusHeld = true;
    // The function must return normally: the lines after it release the menus, enable the controls
    // and finish the held run.
    run();
    state.fieldKeys.menusHeld = false;
    enableInput(state, true);
    finishHeldRun(state.heldClose);
}

bool runUnderWay(const AppState& state) {
    return state.heldClose.hold.runUnderWay;
}

} // namespace kaeru::win
