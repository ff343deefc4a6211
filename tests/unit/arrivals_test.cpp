#include "core/intake/arrivals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru;

namespace {

// The running copy's window took messages at 1000, with its own path in the
// field; two later copies hand over b.txt and c.txt. Times are milliseconds
// of one clock: when each copy started, and when its paths arrived.
struct ArrivalCase {
    const char* name;
    std::string ownPath;
    long long secondStarted, secondArrived;
    long long thirdStarted, thirdArrived;
    bool passBetween; // the running copy takes b.txt before c.txt arrives
    bool userTyped;   // the user typed into the field before they were taken
    std::string field;
    std::size_t refused; // the refused names told
};

void PrintTo(const ArrivalCase& c, std::ostream* os) {
    *os << c.name;
}

class Arrivals : public testing::TestWithParam<ArrivalCase> {};

TEST_P(Arrivals, CopiesStartedTogetherGiveOneSelection) {
    const ArrivalCase& c = GetParam();
    Intake intake;
    std::string pathText;
    pathText = c.ownPath;
    intake.intakeText = c.ownPath;
    intake.intakeArrivedMs = 1000;
    if (c.userTyped) pathText = "C:\\typed.txt";
    std::size_t refused = 0;
    auto take = [&] {
        std::vector<std::string> taken;
        for (const std::wstring& path : intake.droppedPaths)
            taken.push_back(std::string(path.begin(), path.end()));
        refused += intake.droppedRefused;
        if (!taken.empty())
            takeArrival(intake, pathText, taken, intake.droppedStartedMs, intake.droppedArrivedMs);
        intake.droppedPaths.clear();
        intake.droppedRefused = 0;
    };
    noteArrival(intake, {L"C:\\d\\b.txt"}, 1, c.secondStarted, c.secondArrived);
    if (c.passBetween) take();
    noteArrival(intake, {L"C:\\d\\c.txt"}, 0, c.thirdStarted, c.thirdArrived);
    take();
    EXPECT_EQ(pathText, c.field);
    EXPECT_EQ(refused, c.refused);
}

const std::string all = "\"C:\\d\\a.txt\" \"C:\\d\\b.txt\" \"C:\\d\\c.txt\"";

INSTANTIATE_TEST_SUITE_P(
    Cases, Arrivals,
    testing::Values(
        // 「プログラムから開く」 on three files: all three started at 10 and
        // 20, before the running copy's window was up.
        ArrivalCase{"BothWaitingForOnePass", "C:\\d\\a.txt", 10, 1010, 20, 1020, false, false, all,
                    1},
        ArrivalCase{"APassBetweenThem", "C:\\d\\a.txt", 20, 1010, 10, 1020, true, false, all, 1},
        // However slowly a copy comes up, its start is what counts.
        ArrivalCase{"ArrivingLongAfter", "C:\\d\\a.txt", 10, 9000, 20, 20000, true, false, all, 1},
        ArrivalCase{"TheRunningCopyWithoutAPath", "", 10, 1010, 20, 1020, true, false,
                    "\"C:\\d\\b.txt\" \"C:\\d\\c.txt\"", 1},
        // The window was up: three started at once join each other.
        ArrivalCase{"StartedTogetherLater", "C:\\d\\a.txt", 5000, 5300, 5010, 5400, true, false,
                    "\"C:\\d\\b.txt\" \"C:\\d\\c.txt\"", 1},
        // Started after the last paths arrived, a copy's paths replace the
        // field's, as a drop does.
        ArrivalCase{"StartedOneAfterTheOther", "C:\\d\\a.txt", 5000, 5300, 6000, 6300, true, false,
                    "C:\\d\\c.txt", 1},
        ArrivalCase{"OneAfterTheOtherBothWaiting", "C:\\d\\a.txt", 5000, 5300, 5301, 5600, false,
                    false, "C:\\d\\c.txt", 0},
        // A copy started in the very millisecond the others' paths arrived
        // was still on its way.
        ArrivalCase{"StartedTheMillisecondTheOthersArrived", "C:\\d\\a.txt", 1000, 1010, 1010, 1020,
                    true, false, all, 1},
        // What the user typed meanwhile is not joined.
        ArrivalCase{"TypedBeforeTheHandOvers", "C:\\d\\a.txt", 10, 1010, 20, 1020, false, true,
                    "\"C:\\d\\b.txt\" \"C:\\d\\c.txt\"", 1}),
    [](const testing::TestParamInfo<ArrivalCase>& info) { return info.param.name; });

// A drop onto the window is the user's own: it replaces, and a hand-over
// after it replaces it in turn.
TEST(Arrivals, ADropIsNeverJoined) {
    Intake intake;
    std::string pathText;
    pathText = "C:\\d\\a.txt";
    intake.intakeText = pathText;
    intake.intakeArrivedMs = 1000;
    EXPECT_FALSE(takeArrival(intake, pathText, {"C:\\d\\dropped.txt"}, 0, 0));
    EXPECT_EQ(pathText, "C:\\d\\dropped.txt");
    EXPECT_FALSE(takeArrival(intake, pathText, {"C:\\d\\b.txt"}, 10, 1010));
    EXPECT_EQ(pathText, "C:\\d\\b.txt");
    EXPECT_TRUE(takeArrival(intake, pathText, {"C:\\d\\c.txt"}, 20, 1020));
    EXPECT_EQ(pathText, "\"C:\\d\\b.txt\" \"C:\\d\\c.txt\"");
}

} // namespace
