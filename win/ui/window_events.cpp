/*
 * Ties each window event to the function that answers it, through small lambdas that refer to the
 * one shared state, so copies of the record still act on that same state.
 */
#include "win/ui/window_events.h"

#include "win/ui/file_drop.h"
#include "win/ui/guarded_run.h"
#include "win/ui/one_copy.h"
#include "win/ui/strip_menu.h"
#include "win/ui/window_menu.h"
#include "win/ui/window_move.h"

namespace kaeru::win {

WindowBindings windowBindings(AppState& state, FileSystem& files) {
    WindowBindings bindings;
    bindings.closeWait = &state.closeWait;
    bindings.fieldKeys = &state.fieldKeys;
    WindowHooks& hooks = bindings.hooks;
    hooks.systemCommand = [&state](HWND, UINT command) { return noteCommand(state, command); };
    hooks.menuOpening = [&state, &files](HMENU opening) {
        greyUnlessAvailable(state, files, opening);
    };
    hooks.press = [&state](int surfaceId) { notePress(state, surfaceId); };
    // The run check belongs here because openMenuAt has none of its own: TrackPopupMenu returns
    // only once the menu closes, which would hold up the run.
    hooks.rightClick = [&state](HWND clicked, POINT screen) {
        if (!runUnderWay(state)) openMenuAt(clicked, screen);
    };
    hooks.filesDropped = [&state](HDROP drop) { noteDrop(state, drop); };
    hooks.dataArrived = [&state](const COPYDATASTRUCT& data) { return noteHandOver(state, data); };
    hooks.windowMenuKey = [&state] {
        if (!runUnderWay(state)) openMenuFromKeyboard();
    };
    return bindings;
}

} // namespace kaeru::win
