#pragma once
// The two dialogs that pick what to rename: the open-file dialog behind the
// browse button and the folder picker of the window menu. What the user picks
// goes into the path field, as a drop does; afterwards the keyboard focus is
// back in the field the user had last.

#include "core/app/app_state.h"

namespace kaeru::win {

void browseForFiles(AppState& state);
void browseForFolder(AppState& state);

} // namespace kaeru::win
