#include "core/engine/batch_notice.h"

#include "core/engine/batch_texts.h"
#include "core/engine/user_interface.h"
#include "core/engine/result_report.h"

namespace kaeru {

Notice batchNotice(const AppState& state, const RunCounts& counts, bool reportWritten) {
    const TextLines& lines = state.resourceLines;
    std::string text = lines.line(counts.stopped ? batchStoppedLine : batchFinishedLine);
    text += "\r\n" + fillIn(lines.line(batchCountsLine),
                            {std::to_string(counts.renamed), std::to_string(counts.unchanged),
                             std::to_string(counts.failed)});
    text += "\r\n" + (reportWritten ? lines.line(batchReportLine) : reportFailureNotice(state));
    return {text, counts.failed > 0 ? styleOk | iconWarning : styleOk};
}

} // namespace kaeru
