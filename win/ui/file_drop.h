#pragma once
// Files dropped onto any of the program's windows offer their paths for the
// path field: one as a single path, several as a selection. The window
// procedure only notes the drop; the main loop takes it on its next pass.

#include "core/app/app_state.h"

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

namespace kaeru::win {

// Lets every window of the set take dropped files.
void acceptDrops();

// Notes the paths of `drop` for the next pass, in place of any earlier drop
// not yet taken.
void noteDrop(AppState& state, HDROP drop);

// Puts `paths` (wide, as the system gave them) into the path field. A name
// the program cannot hold exactly is refused with one notice that names it,
// with the intake's `refusedNames` and the `refused` ones another copy
// could not take and did not name; the rest are still taken.
// Nothing taken leaves the field as it was. `startedMs` and `arrivedMs` are
// when the copy that handed them over started and when they arrived, 0 for
// any other: paths of copies started together join into one selection.
void putInPathField(AppState& state, const std::vector<std::wstring>& paths,
                    std::size_t refused = 0, long long startedMs = 0, long long arrivedMs = 0);

} // namespace kaeru::win
