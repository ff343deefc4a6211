#pragma once
// The program's answers to the events of its windows, as one record: the
// close requests held during a run, the fields' keys, the window menu's items
// and its opening, a press on a window (a window move), a right click on the
// strip and the keys that open the menu, drops and hand-overs from later
// copies. What would start work (a command, a drop, a hand-over, a press on
// the strip) is only noted; the main loop takes it on its next pass.

#include "core/app/app_state.h"
#include "win/runtime/window_bindings.h"

namespace kaeru {
class FileSystem;
} // namespace kaeru

namespace kaeru::win {

// The bindings of the program's windows to `state`; they hold on to `state`
// and `files`, which outlive them.
WindowBindings windowBindings(AppState& state, FileSystem& files);

} // namespace kaeru::win
