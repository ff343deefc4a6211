#pragma once
// The main window's menu, with two items of the program's own: undo the last
// change and open the report. A right click on the title strip opens it at
// the pointer. Files dropped onto any of the program's windows offer their
// first path for the path field.
//
// The window procedure only notes a chosen item or a drop; the main loop
// takes it on its next pass, so nothing of it runs while a run is under way.

#include "core/app/app_state.h"

#include <string>

namespace kaeru::win {

// Ids of the items, as WM_SYSCOMMAND carries them: below the system's own
// (0xF000 and up) and with the low four bits clear, which are the system's.
constexpr unsigned undoCommand = 0x0110;
constexpr unsigned openReportCommand = 0x0120;

// Adds the items to the main window's menu and lets every window of the set
// take dropped files. Called once the window set exists.
void installWindowMenu(AppState& state);

// The item chosen since the last call; 0 when none was.
unsigned takeWindowMenuCommand(AppState& state);

// The first path of the last drop since the last call, as the system gave
// it; false when nothing was dropped.
bool takeDroppedPath(AppState& state, std::wstring& path);

} // namespace kaeru::win
