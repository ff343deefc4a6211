// Clicks at a user's quickest pace, through the X server (xdotool) with the
// window manager running: typing into the extension field and at once
// clicking the change button asks every time, and a quick click on the close
// button ends the program whatever rest came before it.

#include "tests/e2e/harness.h"

#include <cstdio>

namespace e2e {
namespace {

class QuickClicks : public KaeruTest {
  protected:
    void SetUp() override {
        KaeruTest::SetUp();
        ASSERT_TRUE(physicalInputAvailable()) << "needs xdotool for input through the X server";
    }
};

// A click into the field, its text replaced by `ext` typed at 12 ms a key
// (xdotool's own pace), and at once a click on `then`: one xdotool command,
// so nothing waits between the last key and the click.
std::string typeThenClick(const Kaeru& k, const std::string& ext, POINT then) {
    std::string keys;
    for (char c : ext)
        keys += std::string(" ") + c;
    return "mousemove " + xdoPoint(k.controlCentre(extField)) +
           " click 1 key ctrl+a BackSpace key --delay 12" + keys + " mousemove " + xdoPoint(then) +
           " click 1";
}

TEST_F(QuickClicks, TypingThenAtOnceClickingTheChangeButtonAsksEveryTime) {
    auto& k = start();
    const char* const extensions[] = {"txt", "png", "md", "jpg", "c"};
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        const std::string ext = extensions[round % 5];
        ASSERT_TRUE(physicalInput(typeThenClick(k, ext, k.controlCentre(changeButton))));
        Box question = k.waitForBox();
        ASSERT_TRUE(question) << "the click on the change button asked nothing";
        EXPECT_EQ(k.text(extField), ext);
        // The path field is at rest: the path is refused at once.
        EXPECT_EQ(question.text(), messageLine(text::pathNotFound));
        ASSERT_TRUE(decline(k, question));
    }
    settle(300);
    EXPECT_TRUE(k.dialogs().empty()) << "a click acted twice";
}

// A double click on the change button: the question comes up at the first
// click, and the second click, wherever it lands, answers nothing.
TEST_F(QuickClicks, ADoubleClickOnTheChangeButtonAsksAndAnswersNothing) {
    TempFolder data{"double"};
    const std::string file = data.file("a.txt", "content");
    auto& k = start();
    k.typeInto(pathField, file);
    k.typeInto(extField, ".log");
    for (const int pauseMs : {40, 90, 150, 250}) {
        SCOPED_TRACE("a pause of " + std::to_string(pauseMs) + " ms");
        ASSERT_TRUE(physicalInput("mousemove " + xdoPoint(k.controlCentre(changeButton)) +
                                  " click --repeat 2 --delay " + std::to_string(pauseMs) + " 1"));
        Box question = k.waitForBox();
        ASSERT_TRUE(question) << "the click on the change button asked nothing";
        settle(300);
        EXPECT_EQ(namesIn(data.path()), std::vector<std::string>{"a.txt"});
        ASSERT_TRUE(decline(k, question));
    }
}

// Rests of every length around the loop's looks at the close button (50 ms).
TEST_F(QuickClicks, AQuickClickOnTheCloseButtonAfterAnyRestEndsTheProgram) {
    for (int restMs : {0, 15, 40, 49, 51, 79, 81, 120, 250, 600}) {
        SCOPED_TRACE("rest of " + std::to_string(restMs) + " ms");
        auto& k = start();
        const POINT at = centreOf(k.closeRect());
        char rest[16];
        std::snprintf(rest, sizeof rest, "%.3f", restMs / 1000.0);
        ASSERT_TRUE(physicalInput("mousemove " + xdoPoint(at) + " sleep " + rest + " click 1"));
        DWORD status = 1234;
        EXPECT_TRUE(k.waitForExit(&status)) << "the close button did not end the program";
        EXPECT_EQ(status, 0u);
    }
}

TEST_F(QuickClicks, TypingThenAtOnceClickingTheCloseButtonEndsTheProgram) {
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        auto& k = start();
        ASSERT_TRUE(physicalInput(typeThenClick(k, "txt", centreOf(k.closeRect()))));
        DWORD status = 1234;
        EXPECT_TRUE(k.waitForExit(&status)) << "the close button did not end the program";
        EXPECT_EQ(status, 0u);
    }
}

} // namespace
} // namespace e2e
