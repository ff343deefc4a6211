#include "core/app/texts.h"
#include "core/engine/closing_notice.h"
#include "core/engine/user_interface.h"

#include "tests/unit/engine_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru;
using namespace kaeru::testing_support;

namespace {

struct NoticeCase {
    const char* name;
    RunCounts counts;
    std::string text;
    int style;
    std::string statusTitle;
};

void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.name;
}

class ClosingNoticeFromCounts : public testing::TestWithParam<NoticeCase> {};

TEST_P(ClosingNoticeFromCounts, SaysWhatTheRunDid) {
    const NoticeCase& c = GetParam();
    const AppState state = makeEngineState();
    const ClosingNotice notice = closingNotice(state, c.counts);
    EXPECT_EQ(notice.text, c.text);
    EXPECT_EQ(notice.caption, "");
    EXPECT_EQ(notice.style, c.style);
    EXPECT_EQ(notice.statusTitle, c.statusTitle);
}

const std::string finishedStatus = "\x81\x40" + fakeLine(text::statusFinished);
const std::string failedStatus = "\x81\x40" + fakeLine(text::someFailedStatus);

std::string someFailed(const std::string& renamed, const std::string& failed) {
    return fakeLine(text::someFailedNotice) + "\r\n" + fakeLine(text::renamedCountLabel) + renamed +
           fakeLine(text::countUnit) + "\r\n" + fakeLine(text::failedCountLabel) + failed +
           fakeLine(text::countUnit) + "\r\n" + fakeLine(text::reportWrittenTo) + "\r\nC:\\k\\" +
           fakeLine(text::reportFileName);
}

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

TEST(OtherNameLine, NamesTheNameGivenWhenItIsNotTheOneAsked) {
    const AppState state = makeEngineState();
    const std::string lead = "\r\n" + fakeLine(text::numberedNameGiven);
    const std::vector<NameCase> table = {
        {"C:\\d\\a.log", "C:\\d\\a(2).log", lead + "a(2).log"},
        {"C:\\d\\a.log", "C:\\d\\a.log", ""},
        {"C:\\d\\atxt", "C:\\d\\a(12)txt", lead + "a(12)txt"},
        {"C:\\d\\\x95\x5C.log", "C:\\d\\\x95\x5C(2).log", lead + "\x95\x5C(2).log"},
        {"C:\\d\\a.log", "", ""},
    };
    for (const NameCase& c : table)
        EXPECT_EQ(otherNameLine(state.texts, c.asked, c.given), c.line) << c.given;
}

} // namespace
