#include "core/engine/result_report.h"

#include "core/engine/file_system.h"
#include "core/engine/user_interface.h"

namespace kaeru {

std::string buildReportText(const RunLogs& logs) {
    std::string report;
    if (!logs.successLog.empty()) report += logs.successLog + "\r\n";
    if (!logs.failureLog.empty()) report += logs.failureLog + "\r\n";
    return report;
}

void reportAndTell(AppState& state, FileSystem& files, UserInterface& ui, const RunLogs& logs,
                   const ClosingNotice& notice) {
    const MessageTable& m = state.messageTable;
    ui.setStatusTitle(notice.statusTitle);
    if (files.writeFile(m[msg::reportPath], buildReportText(logs))) {
        ui.messageBox(notice.text, notice.caption, notice.style);
    } else {
        // The renames are done; only the report is missing. Say so, and where
        // it should have been.
        ui.messageBox(state.reportFailureText + "\r\n" + m[msg::reportPath], "", styleOk);
    }
}

void finishRun(AppState& state, FileSystem& files, UserInterface& ui, const RunLogs& logs) {
    finishRunWith(state, files, ui, logs, closingNotice(state, logs.counts));
}

void finishRunWith(AppState& state, FileSystem& files, UserInterface& ui, const RunLogs& logs,
                   const ClosingNotice& notice) {
    reportAndTell(state, files, ui, logs, notice);

    state.newExtText.clear();
    state.pathText.clear();
    state.sameFolderAll = 0;
    ui.resetFields(state.messageTable[msg::pathPrompt]);
}

} // namespace kaeru
