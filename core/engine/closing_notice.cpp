#include "core/engine/closing_notice.h"

#include "core/app/texts.h"
#include "core/engine/notice_parts.h"
#include "core/engine/path_parts.h"
#include "core/engine/user_interface.h"

namespace kaeru {

namespace {

// The status title after a run: finished, or finished with failures.
std::string closingStatus(const AppState& state, const RunCounts& counts) {
    const MessageTable& m = state.messageTable;
    return m[msg::statusPrefix] + (counts.failed == 0
                                       ? m[msg::statusFinished]
                                       : state.resourceLines.line(text::someFailedStatus));
}

int closingStyle(const RunCounts& counts) {
    return counts.failed == 0 ? styleOk : styleOk | styleWarningIcon;
}

} // namespace

ClosingNotice closingNotice(const AppState& state, const RunCounts& counts) {
    const MessageTable& m = state.messageTable;
    if (counts.failed == 0)
        return {m[msg::runFinished], "", closingStyle(counts), closingStatus(state, counts)};

    const TextLines& lines = state.resourceLines;
    const std::string text =
        lines.line(text::someFailedNotice) + "\r\n" + lines.line(text::renamedCountLabel) +
        countText(state, counts.renamed) + "\r\n" + lines.line(text::failedCountLabel) +
        countText(state, counts.failed) + "\r\n" + lines.line(text::reportWrittenTo) + "\r\n" +
        m[msg::reportPath];
    return {text, "", closingStyle(counts), closingStatus(state, counts)};
}

std::string otherNameLine(const TextLines& lines, const std::string& askedPath,
                          const std::string& givenPath) {
    if (givenPath.empty() || pathName(givenPath) == pathName(askedPath)) return {};
    return "\r\n" + lines.line(text::numberedNameGiven) + pathName(givenPath);
}

ClosingNotice sameFolderNotice(const AppState& state, const RunCounts& counts) {
    const TextLines& lines = state.resourceLines;
    std::string text =
        lines.line(counts.stopped ? text::sameFolderStopped : text::sameFolderFinished);
    text += "\r\n" + fillIn(lines.line(text::sameFolderCounts),
                            {std::to_string(counts.renamed), std::to_string(counts.unchanged),
                             std::to_string(counts.failed)});
    if (counts.unhandled > 0)
        text += "\r\n" +
                fillIn(lines.line(text::unhandledNamesLeft), {std::to_string(counts.unhandled)});
    text += "\r\n" + lines.line(text::sameFolderReport);
    return {text, "", closingStyle(counts), closingStatus(state, counts)};
}

} // namespace kaeru
