#include "win/ui/guarded_run.h"

#include "core/app/texts.h"
#include "win/runtime/held_close.h"
#include "win/runtime/platform.h"
#include "win/ui/window_ids.h"

namespace kaeru::win {

namespace {

constexpr int guardedControls[] = {control::browseButton, control::changeButton,
                                   control::sameFolderBox};

void enableInput(bool enabled) {
    useSurface(surface::panel);
    for (int index : guardedControls)
        enableControl(index, enabled);
    if (!enabled) return;
    // Clearing the check state sends no notification: it is not a click.
    for (int button : {control::browseButton, control::changeButton})
        SendMessageW(controlHandle(surface::panel, button), BM_SETCHECK, BST_UNCHECKED, 0);
}

} // namespace

void runGuarded(AppState& state, const std::function<void()>& run) {
    startHeldRun(state.closeWait, surfaceWindow(surface::mainWindow),
                 state.texts[text::finishingRun]);
    enableInput(false);
    state.fieldKeys.menusHeld = true;
    run();
    state.fieldKeys.menusHeld = false;
    enableInput(true);
    // A press on the close button made meanwhile and not yet released is
    // not acted on by the main loop either.
    state.closePressed = false;
    finishHeldRun(state.closeWait);
}

bool runUnderWay(const AppState& state) {
    return state.closeWait.hold.runUnderWay;
}

} // namespace kaeru::win
