#pragma once
// The notice that closes a run, and the status title beside it, chosen from
// what the run did.

#include "core/engine/base/engine_context.h"

#include <cstddef>
#include <string>

namespace kaeru {

// MessageBoxA's warning icon, added to the style of a notice.
constexpr int styleWarningIcon = 0x30;

// How many entries of a run went which way.
struct RunCounts {
    std::size_t renamed = 0;
    std::size_t failed = 0;
    std::size_t unchanged = 0; // already carried the new extension (same-folder mode)
    std::size_t unhandled = 0; // names the program cannot handle, left as they are
    bool stopped = false;      // a close request ended the run early
};

struct ClosingNotice {
    std::string text;
    std::string caption;
    int style = 0;
    std::string statusTitle;
};

// After a single request: the notice that the change is over and its report
// written, and the finished status, when the entry was renamed; otherwise a notice with the warning
// icon that says how many entries were renamed, how many were not and where the report is, and a
// status title that says so.
ClosingNotice closingNotice(const TextCatalogue& texts, const std::string& reportPath,
                            const RunCounts& counts);

// After a run over a list (a selection or a same-folder run): finished or
// stopped, and the counts of renamed, unchanged and failed entries; with the
// warning icon, and the status title that says so, when an entry failed.
ClosingNotice listNotice(const TextCatalogue& texts, const RunCounts& counts);

// After a single request: the closing notice, and when the entry was given
// another name than `askedPath` (a numbered one, since that was taken), the
// line that names it; `givenPath` is the path it was given, empty for none.
ClosingNotice singleNotice(const EngineContext& cx, const RunCounts& counts,
                           const std::string& askedPath, const std::string& givenPath);

// After an undo: all back, some left, none back, or stopped by a close
// request, with the counts; with the warning icon whenever an entry was left
// where it is. `notReached` counts the entries a close request left.
ClosingNotice undoNotice(const TextCatalogue& texts, const RunCounts& counts,
                         std::size_t notReached);

// The line a notice adds when an entry was given another name than the one
// asked for (a numbered one, since the asked one was taken): CR LF, the lead
// and the name given. Empty when the names are the same or none was given.
std::string otherNameLine(const TextCatalogue& texts, const std::string& askedPath,
                          const std::string& givenPath);

} // namespace kaeru
