#pragma once
// A run of the extension change, or an undo, from its start to its closing
// notice. Input made meanwhile is not acted on afterwards: the push buttons
// and the same-folder box are greyed, the window menu's items too (and the
// menu does not open, so the run never waits on it), and a latch a click left
// is dropped at the end. A close request is held until the report is written;
// a drop waits for the next pass.

#include "core/app/app_state.h"

#include <functional>

namespace kaeru::win {

void runGuarded(AppState& state, const std::function<void()>& run);

// True while a guarded run is under way.
bool runUnderWay(const AppState& state);

} // namespace kaeru::win
