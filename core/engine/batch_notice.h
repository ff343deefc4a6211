#pragma once
// What a same-folder run did, and the notice that tells the user.

#include "core/app/app_state.h"

#include <string>

namespace kaeru {

struct RunCounts {
    int renamed = 0;
    int unchanged = 0; // already carried the new extension
    int failed = 0;
    bool stopped = false; // a close request ended the run early
};

// MessageBoxA's warning icon, added to the notice's style when an entry failed.
constexpr int iconWarning = 0x30;

struct Notice {
    std::string text;
    int style;
};

// The closing notice of a same-folder run: finished or stopped, the counts,
// and where the report went (or that it could not be written).
Notice batchNotice(const AppState& state, const RunCounts& counts, bool reportWritten);

} // namespace kaeru
