#include "core/engine/result_report.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/file_system.h"
#include "core/engine/user_interface.h"

namespace kaeru {

std::string buildReportText(const AppState& state, RunLogs logs) {
    // The logs hold a line or two for every entry: the report takes over the
    // success log's room, grown once where it must be, rather than making a
    // second copy of it.
    std::string report = std::move(logs.successLog);
    const auto block = [](const std::string& log) { return log.empty() ? 0 : log.size() + 2; };
    report.reserve(block(report) + block(logs.failureLog));
    if (!report.empty()) report.append("\r\n");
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

void reportAndTell(AppState& state, FileSystem& files, UserInterface& ui, RunLogs&& logs,
                   const ClosingNotice& notice) {
    ui.setStatusTitle(notice.statusTitle);
    if (files.writeFile(state.ownFiles.report, buildReportText(state, std::move(logs)))) {
        ui.messageBox(notice.text, notice.caption, notice.style);
    } else {
        // The renames are done; only the report is missing. Say so, and where
        // it should have been.
        ui.messageBox(state.texts[text::reportNotWritten] + "\r\n" + state.ownFiles.report, "",
                      styleOk);
    }
}

void finishRun(AppState& state, FileSystem& files, UserInterface& ui, RunLogs&& logs) {
    const ClosingNotice notice = closingNotice(state, logs.counts);
    finishRunWith(state, files, ui, std::move(logs), notice);
}

void finishRunWith(AppState& state, FileSystem& files, UserInterface& ui, RunLogs&& logs,
                   const ClosingNotice& notice) {
    reportAndTell(state, files, ui, std::move(logs), notice);

    // What the user typed while the run worked is the next request's: those
    // fields keep it.
    const KeptFields kept{state.pathText != state.pathTextAtRun,
                          state.newExtText != state.newExtTextAtRun};
    if (!kept.ext) state.newExtText.clear();
    if (!kept.path) state.pathText.clear();
    state.sameFolderAll = 0;
    ui.resetFields(state.texts[text::pathPrompt], kept);
}

} // namespace kaeru
