#pragma once
// The notice that closes a same-folder run: finished or stopped, and the
// counts of renamed, unchanged and failed entries.

#include "core/app/app_state.h"
#include "core/engine/closing_notice.h"

namespace kaeru {

// With the warning icon, and the status title that says so, when an entry
// failed.
ClosingNotice batchNotice(const AppState& state, const RunCounts& counts);

} // namespace kaeru
