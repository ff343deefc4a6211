/*
 * Composes the closing notice of a same-folder run from the decoded lines and the run's counts,
 * then picks its icon and status title by whether an entry failed.
 */
#include "core/engine/batch_notice.h"

#include "core/app/run_texts.h"
#include "core/engine/batch_texts.h"
#include "core/engine/user_interface.h"

namespace kaeru {

ClosingNotice batchNotice(const AppState& state, const RunCounts& counts) {
    const MessageTable& m = state.messageTable;
    const TextLines& lines = state.resourceLines;
    std::string text = lines.line(counts.stopped ? batchStoppedLine : batchFinishedLine);
    // The order of the values must match the line's places: %1 renamed, %2 unchanged, %3 failed.
    text += "\r\n" + fillIn(lines.line(batchCountsLine),
                            {std::to_string(counts.renamed), std::to_string(counts.unchanged),
                             std::to_string(counts.failed)});
    text += "\r\n" + lines.line(batchReportLine);
    // Only failures decide here, so a stopped run without any still gets the finished status.
    if (counts.failed == 0)
        return {text, "", styleOk, m[msg::statusPrefix] + m[msg::statusFinished]};
    return {text, "", styleOk | styleWarningIcon,
            m[msg::statusPrefix] + lines.line(someFailedStatusLine)};
}

} // namespace kaeru
