#include "core/engine/closing_notice.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/path_parts.h"
#include "core/engine/user_interface.h"

namespace kaeru {

namespace {

// The status title after a run: finished, or finished with failures.
std::string closingStatus(const AppState& state, const RunCounts& counts) {
    const TextCatalogue& texts = state.texts;
    return texts[text::statusPrefix] +
           (counts.failed == 0 ? texts[text::statusFinished] : state.texts[text::someFailedStatus]);
}

int closingStyle(const RunCounts& counts) {
    return counts.failed == 0 ? styleOk : styleOk | styleWarningIcon;
}

} // namespace

std::string countText(const AppState& state, std::size_t count) {
    return std::to_string(count) + state.texts[text::countUnit];
}

ClosingNotice closingNotice(const AppState& state, const RunCounts& counts) {
    const TextCatalogue& texts = state.texts;
    if (counts.failed == 0)
        return {texts[text::runFinished], "", closingStyle(counts), closingStatus(state, counts)};

    const std::string text = texts[text::someFailedNotice] + "\r\n" +
                             texts[text::renamedCountLabel] + countText(state, counts.renamed) +
                             "\r\n" + texts[text::failedCountLabel] +
                             countText(state, counts.failed) + "\r\n" +
                             texts[text::reportWrittenTo] + "\r\n" + state.ownFiles.report;
    return {text, "", closingStyle(counts), closingStatus(state, counts)};
}

std::string otherNameLine(const TextCatalogue& texts, const std::string& askedPath,
                          const std::string& givenPath) {
    if (givenPath.empty() || pathName(givenPath) == pathName(askedPath)) return {};
    return "\r\n" + texts[text::numberedNameGiven] + pathName(givenPath);
}

ClosingNotice sameFolderNotice(const AppState& state, const RunCounts& counts) {
    const TextCatalogue& texts = state.texts;
    std::string text = texts[counts.stopped ? text::sameFolderStopped : text::sameFolderFinished];
    text += "\r\n" + fillIn(texts[text::sameFolderCounts],
                            {std::to_string(counts.renamed), std::to_string(counts.unchanged),
                             std::to_string(counts.failed)});
    if (counts.unhandled > 0)
        text +=
            "\r\n" + fillIn(texts[text::unhandledNamesLeft], {std::to_string(counts.unhandled)});
    text += "\r\n" + texts[text::sameFolderReport];
    return {text, "", closingStyle(counts), closingStatus(state, counts)};
}

} // namespace kaeru
