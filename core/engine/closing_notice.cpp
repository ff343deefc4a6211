/*
 * Turns the counts of a finished run into the text, box style and status title that close it. Both
 * notice builders take style and title from the same two helpers, which look at the failed count
 * alone, so icon and title agree. Nothing here shows a box or changes the state: the caller gets
 * plain values to display.
 */
#include "core/engine/closing_notice.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/notice_parts.h"
#include "core/engine/user_interface.h"
#include "core/text/path_parts.h"

#include <array>
#include <vector>

namespace kaeru {

namespace {

// The status title after a run: finished, or finished with failures.
std::string closingStatus(const AppState& state, const RunCounts& counts) {
    const TextCatalogue& texts = state.texts;
    return texts[text::statusPrefix] +
           (counts.failed == 0 ? texts[text::statusFinished] : state.texts[text::someFailedStatus]);
}

// The ideographic comma that separates the parts of the counts line.
const std::string countsComma = "\x81\x41";

// The counts line with the parts whose count is zero left out: the part
// before the first comma holds %1, the next %2, the last %3. When every count
// is zero the first part stays.
std::string nonZeroCounts(const std::string& line, const std::array<std::size_t, 3>& counts) {
    std::vector<std::string> parts;
    for (std::size_t at = 0;;) {
        // The comma's second byte is also the letter A, and its first can be the trail byte of
        // another character, so a plain byte search could split in the wrong place.
        const std::size_t comma = findAtCharBoundary(line, countsComma, at);
        parts.push_back(line.substr(at, comma == std::string::npos ? comma : comma - at));
        if (comma == std::string::npos) break;
        at = comma + countsComma.size();
    }
    std::string kept;
    for (std::size_t i = 0; i < parts.size() && i < counts.size(); ++i) {
        if (counts[i] == 0) continue;
        kept += (kept.empty() ? "" : countsComma) + parts[i];
    }
    if (kept.empty()) kept = parts.front();
    // Each value goes in by its number, not its position, so all three are passed even when parts
    // were dropped: with counts 3, 0, 1 the kept parts hold %1 and %3 and show 3 and 1.
    return fillIn(
        kept, {std::to_string(counts[0]), std::to_string(counts[1]), std::to_string(counts[2])});
}

int closingStyle(const RunCounts& counts) {
    return counts.failed == 0 ? styleOk : styleOk | styleWarningIcon;
}

} // namespace

ClosingNotice closingNotice(const AppState& state, const RunCounts& counts) {
    const TextCatalogue& texts = state.texts;
    if (counts.failed == 0)
        return {texts[text::runFinished], "", closingStyle(counts), closingStatus(state, counts)};

    std::string text = texts[text::someFailedNotice] + "\r\n";
    if (counts.renamed > 0)
        text += texts[text::renamedCountLabel] + countText(state, counts.renamed) + "\r\n";
    // At least one entry failed by this point, so this line needs no check for zero.
    text += texts[text::failedCountLabel] + countText(state, counts.failed) + "\r\n" +
            texts[text::reportWrittenTo] + "\r\n" + state.ownFiles.report;
    return {text, "", closingStyle(counts), closingStatus(state, counts)};
}

std::string otherNameLine(const TextCatalogue& texts, const std::string& askedPath,
                          const std::string& givenPath) {
    // Compares the last components alone, so a different spelling of the folder adds no line.
    if (givenPath.empty() || pathName(givenPath) == pathName(askedPath)) return {};
    return "\r\n" + texts[text::numberedNameGiven] + pathName(givenPath);
}

ClosingNotice sameFolderNotice(const AppState& state, const RunCounts& counts) {
    const TextCatalogue& texts = state.texts;
    std::string text = texts[counts.stopped ? text::sameFolderStopped : text::sameFolderFinished];
    text += "\r\n" + nonZeroCounts(texts[text::sameFolderCounts],
                                   {counts.renamed, counts.unchanged, counts.failed});
    // Unhandled names get a line of their own and do not bring the warning icon.
    if (counts.unhandled > 0)
        text +=
            "\r\n" + fillIn(texts[text::unhandledNamesLeft], {std::to_string(counts.unhandled)});
    text += "\r\n" + texts[text::sameFolderReport];
    return {text, "", closingStyle(counts), closingStatus(state, counts)};
}

} // namespace kaeru
