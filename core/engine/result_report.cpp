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
    ui.setStatusTitle(notice.statusTitle);
    if (files.writeFile(state.ownFiles.report, buildReportText(logs))) {
        ui.messageBox(notice.text, notice.caption, notice.style);
    } else {
        // The renames are done; only the report is missing. Say so, and where
        // it should have been.
        ui.messageBox(state.texts[text::reportNotWritten] + "\r\n" + state.ownFiles.report, "",
                      styleOk);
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
    ui.resetFields(state.texts[text::pathPrompt]);
}

} // namespace kaeru
