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

bool writeRunReport(AppState& state, FileSystem& files, UserInterface& ui, const RunLogs& logs) {
    const MessageTable& m = state.messageTable;
    state.progressCount = 0;
    const std::string report = buildReportText(logs);
    state.oldExt.clear();
    state.folderMode = 0;

    ui.setStatusTitle(m[msg::statusPrefix] + m[msg::statusFinished]);
    return files.writeFile(m[msg::reportPath], report);
}

std::string reportFailureNotice(const AppState& state) {
    return state.reportFailureText + "\r\n" + state.messageTable[msg::reportPath];
}

void resetRequest(AppState& state, UserInterface& ui) {
    state.newExtText.clear();
    state.pathText.clear();
    state.sameFolderAll = 0;
    ui.resetFields(state.messageTable[msg::pathPrompt]);
}

void finishRun(AppState& state, FileSystem& files, UserInterface& ui, const RunLogs& logs) {
    if (writeRunReport(state, files, ui, logs)) {
        ui.messageBox(state.messageTable[msg::runFinished], "", styleOk);
    } else {
        // The renames are done; only the report is missing. Say so, and where
        // it should have been.
        ui.messageBox(reportFailureNotice(state), "", styleOk);
    }
    resetRequest(state, ui);
}

} // namespace kaeru
