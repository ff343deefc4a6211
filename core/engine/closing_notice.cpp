#include "core/engine/closing_notice.h"

#include "core/app/run_texts.h"
#include "core/engine/user_interface.h"

namespace kaeru {

ClosingNotice closingNotice(const AppState& state, const RunCounts& counts) {
    const MessageTable& m = state.messageTable;
    if (counts.failed == 0)
        return {m[msg::runFinished], "", styleOk, m[msg::statusPrefix] + m[msg::statusFinished]};

    const TextLines& lines = state.resourceLines;
    const std::string unit = lines.line(countUnitLine);
    const std::string text = lines.line(someFailedNoticeLine) + "\r\n" +
                             lines.line(renamedCountLine) + std::to_string(counts.renamed) + unit +
                             "\r\n" + lines.line(failedCountLine) + std::to_string(counts.failed) +
                             unit + "\r\n" + lines.line(reportWrittenToLine) + "\r\n" +
                             m[msg::reportPath];
    return {text, "", styleOk | styleWarningIcon,
            m[msg::statusPrefix] + lines.line(someFailedStatusLine)};
}

} // namespace kaeru
