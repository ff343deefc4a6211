#pragma once
// One run of the extension change, from the confirmed change button to the
// report, and one undo, from the menu to its report. Each returns when it has
// ended, refused or completed; the caller then enters the main loop again.

#include "core/engine/base/engine_context.h"
#include "core/engine/base/request.h"

namespace kaeru {

// Changes the extension of the file or folder (or of every entry of the
// selection, or of the same folder) that `request` names: its shape collects
// its entries, and the one road runs them. A refusal is told here. True when
// the run reached its closing notice: the request is done, and the panel's
// fields are put back for the next one.
bool changeExtension(const EngineContext& cx, const Request& request);

// Undoes the last run; with nothing to undo it only says so.
void undoLastRun(const EngineContext& cx);

} // namespace kaeru
