#pragma once
// The program's requests to the extension change engine, made from its
// state: the engine's context taken from the state, the request the panel's
// fields hold, and the fields put back once a run is done.

#include "core/app/app_state.h"
#include "core/engine/base/engine_context.h"
#include "core/engine/base/request.h"

namespace kaeru {

class FileSystem;
class UserInterface;

// What the engine works with, from the program's state.
EngineContext engineContext(AppState& state, FileSystem& files, UserInterface& ui,
                            MsClock clock = steadyMs);

// The request the panel's fields hold now.
Request requestInFields(const AppState& state);

// Changes the extension of the file or folder (or of every entry of the
// selection, or of the same folder) that `request` names. Once the run has
// shown its closing notice, the request and the panel's fields are cleared
// for the next one; a refused request keeps them.
void runExtensionChange(AppState& state, FileSystem& files, UserInterface& ui,
                        const Request& request, MsClock clock = steadyMs);

// Undoes the last run from its journal; with nothing to undo it only says so.
void runUndo(AppState& state, FileSystem& files, UserInterface& ui, MsClock clock = steadyMs);

// True when there is something to undo.
bool canUndo(const AppState& state, FileSystem& files);

} // namespace kaeru
