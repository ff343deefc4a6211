/*
 * Checks the wording of the notices that end a run, working from counts and paths alone, without a
 * run or a window. makeEngineState supplies the texts, and the expected strings are put together
 * from the same fakeLine texts, so the tests fix which texts are used and in what order, not the
 * real wording. The notice for a list is the exception: its counts line is given in full, because
 * it is a pattern to be filled in.
 */
#include "core/app/texts.h"
#include "core/engine/report/closing_notice.h"
#include "core/engine/base/user_interface.h"

#include "tests/unit/engine_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru;
using namespace kaeru::testing_support;

namespace {

struct NoticeCase {
    const char* name;
    // The order is renamed, failed, then unchanged; a count left out of the braces is zero.
    RunCounts counts;
    std::string text;
    int style;
    std::string statusTitle;
};

// googletest finds this by its name and shows the case name in a failure instead of the bytes of
// the struct.
void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.name;
}

class ClosingNoticeFromCounts : public testing::TestWithParam<NoticeCase> {};

TEST_P(ClosingNoticeFromCounts, SaysWhatTheRunDid) {
    const NoticeCase& c = GetParam();
    const AppState state = makeEngineState();
    const ClosingNotice notice = closingNotice(state.texts, state.ownFiles.report, c.counts);
    EXPECT_EQ(notice.text, c.text);
    EXPECT_EQ(notice.caption, "");
    EXPECT_EQ(notice.style, c.style);
    EXPECT_EQ(notice.statusTitle, c.statusTitle);
}

const std::string finishedStatus = "　" + fakeLine(text::statusFinished);
const std::string failedStatus = "　" + fakeLine(text::someFailedStatus);

// A count of zero is left out.
std::string someFailed(const std::string& renamed, const std::string& failed) {
    // With "0" the whole line goes, its line end included, so no blank line is left before the
    // failed count.
    const std::string renamedLine = renamed == "0" ? ""
                                                   : fakeLine(text::renamedCountLabel) + renamed +
                                                         fakeLine(text::countUnit) + "\r\n";
    return fakeLine(text::someFailedNotice) + "\r\n" + renamedLine +
           fakeLine(text::failedCountLabel) + failed + fakeLine(text::countUnit) + "\r\n" +
           fakeLine(text::reportWrittenTo) + "\r\nC:\\k\\" + fakeLine(text::reportFileName);
}

// A single failure is enough for the warning icon and the other status title. Without one the
// number renamed is not told: 1 and 25 give the same text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClosingNoticeFromCounts,
    testing::Values(
        NoticeCase{"AllRenamed", {1, 0}, fakeLine(text::runFinished), styleOk, finishedStatus},
        NoticeCase{"ManyRenamed", {25, 0}, fakeLine(text::runFinished), styleOk, finishedStatus},
        NoticeCase{
            "NoneRenamed", {0, 1}, someFailed("0", "1"), styleOk | styleWarningIcon, failedStatus},
        NoticeCase{"SomeRenamed",
                   {12, 3},
                   someFailed("12", "3"),
                   styleOk | styleWarningIcon,
                   failedStatus}),
    [](const testing::TestParamInfo<NoticeCase>& info) { return info.param.name; });

struct NameCase {
    const char* asked;
    const char* given;
    std::string line;
};

// Only the last part of the given path is told, and nothing when both paths are equal or none was
// given. The text starts with a line end so that it can follow a notice.
TEST(OtherNameLine, NamesTheNameGivenWhenItIsNotTheOneAsked) {
    const AppState state = makeEngineState();
    const std::string lead = "\r\n" + fakeLine(text::numberedNameGiven);
    const std::vector<NameCase> table = {
        {"C:\\d\\a.log", "C:\\d\\a(2).log", lead + "a(2).log"},
        {"C:\\d\\a.log", "C:\\d\\a.log", ""},
        {"C:\\d\\atxt", "C:\\d\\a(12)txt", lead + "a(12)txt"},
        {"C:\\d\\表.log", "C:\\d\\表(2).log", lead + "表(2).log"},
        {"C:\\d\\📷.log", "C:\\d\\📷(2).log", lead + "📷(2).log"},
        {"C:\\d\\a.log", "", ""},
    };
    for (const NameCase& c : table)
        EXPECT_EQ(otherNameLine(state.texts, c.asked, c.given), c.line) << c.given;
}

// The counts line of a run over a list names only the counts that are not
// zero, in the line's own words.
TEST(SameFolderNotice, LeavesCountsOfZeroOut) {
    // The pattern's order differs from that of RunCounts: %2 is the unchanged count and %3 the
    // failed one, so {5, 1, 2} reads 変更5件、不要2件、失敗1件.
    const AppState state =
        makeEngineState({{text::sameFolderCounts, "変更%1件、不要%2件、失敗%3件"}});
    const std::string renamed = "変更", unchanged = "不要", failed = "失敗", ken = "件",
                      comma = "、";
    // When all counts are zero the renamed part stays, as 変更0件, so the line is not empty.
    const std::pair<RunCounts, std::string> table[] = {
        {{3, 0}, renamed + "3" + ken},
        {{3, 1}, renamed + "3" + ken + comma + failed + "1" + ken},
        {{0, 2}, failed + "2" + ken},
        {{0, 0, 4}, unchanged + "4" + ken},
        {{5, 1, 2},
         renamed + "5" + ken + comma + unchanged + "2" + ken + comma + failed + "1" + ken},
        {{0, 0}, renamed + "0" + ken},
    };
    for (const auto& [counts, line] : table) {
        const std::string text = listNotice(state.texts, counts).text;
        // The counts are the second line of the notice, so the text between the first and second
        // line ends is compared.
        const std::size_t start = text.find("\r\n") + 2;
        EXPECT_EQ(text.substr(start, text.find("\r\n", start) - start), line);
    }
}

} // namespace
