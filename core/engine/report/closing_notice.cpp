/*
 * Turns the counts of a finished run, list run or undo into the notice shown at its end: its text,
 * icon style and status title. Nothing is displayed or stored here; each builder returns a value
 * made from its arguments and the text catalogue. The single-entry notice extends the general one,
 * which shares its style and status helpers with the list notice. Those helpers look at failures
 * alone, so the undo notice, which also counts entries it never reached, chooses its own style and
 * status.
 */
#include "core/engine/report/closing_notice.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/report/notice_parts.h"
#include "core/engine/base/user_interface.h"
#include "core/text/path_parts.h"

#include <array>
#include <vector>

namespace kaeru {

namespace {

// The status title after a run: finished, or finished with failures.
std::string closingStatus(const TextCatalogue& texts, const RunCounts& counts) {
    return texts[text::statusPrefix] +
           (counts.failed == 0 ? texts[text::statusFinished] : texts[text::someFailedStatus]);
}

// The ideographic comma that separates the parts of the counts line.
const std::string countsComma = "、";

// The counts line with the parts whose count is zero left out: the part
// before the first comma holds %1, the next %2, the last %3. When every count
// is zero the first part stays.
std::string nonZeroCounts(const std::string& line, const std::array<std::size_t, 3>& counts) {
    std::vector<std::string> parts;
    for (std::size_t at = 0;;) {
        const std::size_t comma = line.find(countsComma, at);
        // Without a further comma the count is npos, which takes the rest of the line.
        parts.push_back(line.substr(at, comma == std::string::npos ? comma : comma - at));
        if (comma == std::string::npos) break;
        // The separator is longer than one byte, so the search resumes past its whole size.
        at = comma + countsComma.size();
    }
    std::string kept;
    // Parts and counts pair up by position; a part after the third has no count and is dropped.
    for (std::size_t i = 0; i < parts.size() && i < counts.size(); ++i) {
        if (counts[i] == 0) continue;
        kept += (kept.empty() ? "" : countsComma) + parts[i];
    }
    // The loop above pushes at least one part, even for an empty line, so front() is valid.
    if (kept.empty()) kept = parts.front();
    // All three counts are passed even when parts were dropped, because placeholders keep their
    // numbers: with 3, 0 and 1 the first and last parts stay, and %3 still receives 1.
    return fillIn(
        kept, {std::to_string(counts[0]), std::to_string(counts[1]), std::to_string(counts[2])});
}

int closingStyle(const RunCounts& counts) {
    return counts.failed == 0 ? styleOk : styleOk | styleWarningIcon;
}

} // namespace

ClosingNotice closingNotice(const TextCatalogue& texts, const std::string& reportPath,
                            const RunCounts& counts) {
    if (counts.failed == 0)
        return {texts[text::runFinished], "", closingStyle(counts), closingStatus(texts, counts)};

    std::string text = texts[text::someFailedNotice] + lineEnd;
    if (counts.renamed > 0)
        text += texts[text::renamedCountLabel] + countText(texts, counts.renamed) + lineEnd;
    text += texts[text::failedCountLabel] + countText(texts, counts.failed) + lineEnd +
            texts[text::reportWrittenTo] + lineEnd + reportPath;
    return {text, "", closingStyle(counts), closingStatus(texts, counts)};
}

std::string otherNameLine(const TextCatalogue& texts, const std::string& askedPath,
                          const std::string& givenPath) {
    // The names are compared exactly, so a difference in letter case alone also yields the line.
    if (givenPath.empty() || pathName(givenPath) == pathName(askedPath)) return {};
    return lineEnd + texts[text::numberedNameGiven] + pathName(givenPath);
}

ClosingNotice listNotice(const TextCatalogue& texts, const RunCounts& counts) {
    std::string text = texts[counts.stopped ? text::sameFolderStopped : text::sameFolderFinished];
    // The order must match %1, %2 and %3 of the catalogue line.
    text += lineEnd + nonZeroCounts(texts[text::sameFolderCounts],
                                    {counts.renamed, counts.unchanged, counts.failed});
    if (counts.unhandled > 0)
        text +=
            lineEnd + fillIn(texts[text::unhandledNamesLeft], {std::to_string(counts.unhandled)});
    text += lineEnd + texts[text::sameFolderReport];
    return {text, "", closingStyle(counts), closingStatus(texts, counts)};
}

ClosingNotice singleNotice(const EngineContext& cx, const RunCounts& counts,
                           const std::string& askedPath, const std::string& givenPath) {
    ClosingNotice notice = closingNotice(cx.texts, cx.own.report, counts);
    if (counts.renamed == 1) notice.text += otherNameLine(cx.texts, askedPath, givenPath);
    return notice;
}

ClosingNotice undoNotice(const TextCatalogue& texts, const RunCounts& counts,
                         std::size_t notReached) {
    // Failed and unreached entries both remain under their new names: 1 failed and 2 not reached
    // give 3 left.
    const std::size_t left = counts.failed + notReached;
    // A count of zero is left out.
    std::string counted;
    if (counts.renamed > 0)
        counted += lineEnd + texts[text::undoneCountLabel] + countText(texts, counts.renamed);
    if (left > 0) counted += lineEnd + texts[text::notUndoneCountLabel] + countText(texts, left);
    if (left == 0)
        return {texts[text::undoFinished] + counted, "", styleOk,
                texts[text::statusPrefix] + texts[text::undoFinishedStatus]};
    // Being stopped takes precedence over having put nothing back. This point is reached only with
    // entries left, so a stopped undo with none left has already returned as finished.
    const std::size_t lead = counts.stopped        ? text::undoStopped
                             : counts.renamed == 0 ? text::undoNoneBack
                                                   : text::undoSomeLeft;
    return {texts[lead] + counted + lineEnd + texts[text::sameFolderReport], "",
            styleOk | styleWarningIcon, texts[text::statusPrefix] + texts[text::undoLeftStatus]};
}

} // namespace kaeru
