#pragma once
// The main loop's part of the window menu and of dropped files: what the
// window procedure noted is carried out here, at a pass, where nothing else is
// under way.

#include "core/app/app_state.h"
#include "win/loop/main_loop.h"

namespace kaeru {
class FileSystem;
class UserInterface;
} // namespace kaeru

namespace kaeru::win {

// Fills the path field from a drop, opens the report, or runs the undo. An
// undo is a run of its own: the loop is entered afresh after it.
PassEnd pollWindowCommands(AppState& state, FileSystem& files, UserInterface& ui);

} // namespace kaeru::win
