#include "core/engine/report/result_report.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/base/user_interface.h"
#include "core/files/file_system.h"

namespace kaeru {

std::string buildReportText(RunLogs logs) {
    // The logs hold a line or two for every entry: the report takes over the
    // success log's room, grown once where it must be, rather than making a
    // second copy of it.
    std::string report = std::move(logs.successLog);
    const auto block = [](const std::string& log) {
        return log.empty() ? 0 : log.size() + lineEndSize;
    };
    report.reserve(block(report) + block(logs.failureLog));
    if (!report.empty()) report.append(lineEnd);
    if (!logs.failureLog.empty()) report.append(logs.failureLog).append(lineEnd);
    return report;
}

void reportAndTell(const EngineContext& cx, RunLogs&& logs, const ClosingNotice& notice) {
    cx.ui.setStatusTitle(notice.statusTitle);
    // The report is code page 932 whatever the program's own text is, as
    // readers of it expect.
    const std::string report = cx.files.codePage932Of(buildReportText(std::move(logs)));
    if (cx.files.writeFile(cx.own.report, report)) {
        cx.ui.messageBox(notice.text, notice.caption, notice.style);
    } else {
        // The renames are done; only the report is missing. Say so, and where
        // it should have been.
        cx.ui.messageBox(cx.texts[text::reportNotWritten] + lineEnd + cx.own.report, "", styleOk);
    }
}

} // namespace kaeru
