#include "core/app/texts.h"
#include "core/session/engine_session.h"
#include "core/engine/base/user_interface.h"
#include "win/loop/browse.h"
#include "win/loop/main_loop.h"
#include "win/runtime/platform.h"
#include "win/ui/guarded_run.h"
#include "win/ui/window_ids.h"

namespace kaeru::win {

namespace {

bool takeLatch(int button) {
    const HWND window = controlHandle(surface::panel, button);
    if (SendMessageW(window, BM_GETCHECK, 0, 0) != 1) return false;
    // Clearing the check state sends no notification: it is not a click.
    SendMessageW(window, BM_SETCHECK, BST_UNCHECKED, 0);
    return true;
}

// The request is checked and planned first; the engine then asks its one
// question, or tells the refusal at once.
PassEnd startChange(AppState& state, FileSystem& files, UserInterface& ui) {
    // The run reads the same-folder box once at its start; it stays as it
    // was until the run is over.
    runGuarded(state, [&] { runExtensionChange(state, files, ui, requestInFields(state)); });
    return PassEnd::reenter;
}

} // namespace

void pollBrowseButton(AppState& state) {
    if (takeLatch(control::browseButton)) browseForFiles(state);
}

PassEnd pollChangeButton(AppState& state, FileSystem& files, UserInterface& ui) {
    if (!takeLatch(control::changeButton)) return PassEnd::next;
    return startChange(state, files, ui);
}

} // namespace kaeru::win
