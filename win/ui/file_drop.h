#pragma once
// Files dropped onto any of the program's windows offer their first path for
// the path field. The window procedure only notes the drop; the main loop
// takes it on its next pass.

#include "core/app/app_state.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace kaeru::win {

// Lets every window of the set take dropped files.
void acceptDrops(const AppState& state);

// Notes the first path of `drop` for the next pass.
void noteDrop(AppState& state, HDROP drop);

// The first path of the last drop since the last call, as the system gave
// it; false when nothing was dropped.
bool takeDroppedPath(AppState& state, std::wstring& path);

} // namespace kaeru::win
