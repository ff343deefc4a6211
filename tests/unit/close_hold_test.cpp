#include "core/loop/close_hold.h"

#include <gtest/gtest.h>

#include <string>

using namespace kaeru;

namespace {

// Steps: "run" starts a run, "close" is a close request, "query" the
// session's question whether it may end, "done" the end of the run. Each
// step answers: "end" (the program ends now), "hold" (it waits for the run),
// "-" for the start of a run and "stay" for a run that ends with nothing held.
struct HoldCase {
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::string> answers;
};

void PrintTo(const HoldCase& c, std::ostream* os) {
    *os << c.name;
}

class CloseRequests : public testing::TestWithParam<HoldCase> {};

TEST_P(CloseRequests, AreHeldOnlyWhileARunIsUnderWay) {
    const HoldCase& c = GetParam();
    CloseHold hold;
    std::vector<std::string> answers;
    for (const std::string& step : c.steps) {
        if (step == "run") {
            beginRun(hold);
            answers.push_back("-");
        } else if (step == "close") {
            answers.push_back(holdCloseRequest(hold) ? "hold" : "end");
        } else if (step == "query") {
            answers.push_back(sessionMayEnd(hold) ? "end" : "hold");
        } else if (step == "done") {
            answers.push_back(endRun(hold) ? "end" : "stay");
        }
    }
    EXPECT_EQ(answers, c.answers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloseRequests,
    testing::Values(
        HoldCase{"CloseWhileIdle", {"close"}, {"end"}},
        HoldCase{"SessionEndWhileIdle", {"query"}, {"end"}},
        HoldCase{"CloseDuringARun", {"run", "close", "done"}, {"-", "hold", "end"}},
        HoldCase{"SessionEndDuringARun", {"run", "query", "done"}, {"-", "hold", "end"}},
        HoldCase{"RepeatedRequestsDuringARun",
                 {"run", "close", "query", "close", "done"},
                 {"-", "hold", "hold", "hold", "end"}},
        HoldCase{"RunWithoutARequest", {"run", "done", "close"}, {"-", "stay", "end"}},
        // Nothing of one run's hold is left for the next.
        HoldCase{"NextRunStartsClear", {"run", "done", "run", "done"}, {"-", "stay", "-", "stay"}}),
    [](const testing::TestParamInfo<HoldCase>& info) { return info.param.name; });

TEST(CloseHold, RemembersThatTheSessionIsEnding) {
    CloseHold hold;
    beginRun(hold);
    holdCloseRequest(hold);
    EXPECT_TRUE(hold.requested);
    EXPECT_FALSE(hold.sessionEnding);
    sessionMayEnd(hold);
    EXPECT_TRUE(hold.sessionEnding);
}

} // namespace
