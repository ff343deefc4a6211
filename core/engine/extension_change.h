#pragma once
// One run of the extension change, from the confirmed change button to the
// report. It returns when the request has ended, rejected or completed; the
// caller then enters the main loop again.

#include "core/app/app_state.h"

namespace kaeru {

class FileSystem;
class UserInterface;

// Changes the extension of the file or folder named by `pathText` to
// `newExtText`, as the two held when the run started.
void runExtensionChange(AppState& state, FileSystem& files, UserInterface& ui);

} // namespace kaeru
