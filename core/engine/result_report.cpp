#include "core/engine/result_report.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/file_system.h"
#include "core/engine/user_interface.h"

namespace kaeru {

std::string buildReportText(const AppState& state, const RunLogs& logs) {
    // The logs hold a line or two for every entry: the report is made in
    // room taken once, rather than grown past a second copy of them.
    std::string report;
    report.reserve(logs.successLog.size() + logs.failureLog.size() + 4);
    if (!logs.successLog.empty()) report.append(logs.successLog).append("\r\n");
    if (!logs.failureLog.empty()) report.append(logs.failureLog).append("\r\n");
    if (!logs.unhandled.empty()) {
        report +=
            fillIn(state.texts[text::unhandledNamesLeft], {std::to_string(logs.unhandled.size())}) +
            "\r\n";
        for (const std::string& name : logs.unhandled)
            report += state.texts[text::newNameIndent] + name + "\r\n";
        report += "\r\n";
    }
    return report;
}

void reportAndTell(AppState& state, FileSystem& files, UserInterface& ui, const RunLogs& logs,
                   const ClosingNotice& notice) {
    ui.setStatusTitle(notice.statusTitle);
    if (files.writeFile(state.ownFiles.report, buildReportText(state, logs))) {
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
