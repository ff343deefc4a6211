#pragma once
// One run of the extension change, from the confirmed change button to the
// report. It returns when the request has ended, refused or completed; the
// caller then enters the main loop again.

#include "core/app/app_state.h"
#include "core/engine/request.h"
#include "core/engine/run_pacing.h"

namespace kaeru {

class FileSystem;
class UserInterface;

// The request the panel's fields hold now.
Request requestInFields(const AppState& state);

// Changes the extension of the file or folder (or of every entry of the
// selection, or of the same folder) that `request` names.
void runExtensionChange(AppState& state, FileSystem& files, UserInterface& ui,
                        const Request& request, MsClock clock = steadyMs);

} // namespace kaeru
