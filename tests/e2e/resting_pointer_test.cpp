// The loop rests while the pointer stays still on a place of the window; a
// click there afterwards still acts, however short the click. Clicks and keys go through the X
// server (xdotool), as a user's hand does, with the window manager running.

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

class RestingPointer : public KaeruTest {
  protected:
    void SetUp() override {
        KaeruTest::SetUp();
        ASSERT_TRUE(physicalInputAvailable()) << "needs xdotool for input through the X server";
    }
    // The pointer moved onto `at` and left still there, then one quick click.
    static void restThenClick(POINT at) {
        ASSERT_TRUE(physicalInput("mousemove " + xdoPoint(at)));
        settle(1500);
        ASSERT_TRUE(physicalInput("click 1"));
    }
};

// Declines what the change button brought up (with the path field at rest,
// the refusal of a path that names nothing).
void answerNo(Kaeru& k) {
    Box answer = k.waitForBox();
    ASSERT_TRUE(answer) << "the change button answered nothing";
    ASSERT_TRUE(decline(k, answer));
}

TEST_F(RestingPointer, AClickActsOnEveryControlAfterARest) {
    auto& k = start();
    k.activate();

    restThenClick(k.controlCentre(browseButton));
    FileDialog dialog = k.waitForFileDialog();
    ASSERT_TRUE(dialog) << "the browse button did not open the dialog";
    ASSERT_TRUE(dialog.cancel());

    for (int field : {pathField, extField}) {
        SCOPED_TRACE(field == pathField ? "path field" : "extension field");
        restThenClick(k.controlCentre(field));
        ASSERT_TRUE(physicalInput("key ctrl+a BackSpace type q"));
        EXPECT_TRUE(waitUntil([&] { return k.text(field) == "q"; }))
            << "the field holds " << k.text(field);
    }

    const HWND box = k.control(sameFolderBox);
    restThenClick(k.controlCentre(sameFolderBox));
    EXPECT_TRUE(waitUntil([&] { return checkState(box) == 1; })) << "the box is not ticked";

    restThenClick(k.controlCentre(changeButton));
    answerNo(k);

    restThenClick(centreOf(k.closeRect()));
    DWORD status = 1234;
    EXPECT_TRUE(k.waitForExit(&status)) << "the close button did not end the program";
    EXPECT_EQ(status, 0u);
}

TEST_F(RestingPointer, AQuickClickOnTheCloseButtonAfterARestEndsTheProgram) {
    for (POINT (*place)(const RECT&) : {+[](const RECT& r) { return centreOf(r); },
                                        +[](const RECT& r) {
                                            return POINT{r.left + 12, r.top + 6};
                                        },
                                        +[](const RECT& r) {
                                            return POINT{r.left + 6, r.top + 12};
                                        }}) {
        auto& k = start();
        const POINT at = place(k.closeRect());
        // Moved on, rested, and clicked with no pause between press and release.
        ASSERT_TRUE(physicalInput("mousemove " + xdoPoint(at) + " sleep 1.5 click 1"));
        DWORD status = 1234;
        EXPECT_TRUE(k.waitForExit(&status))
            << "a click at " << at.x - k.closeRect().left << "," << at.y - k.closeRect().top
            << " of the close button did not end the program";
    }
}

// The program ended from outside while the pointer rests on its close
// button, with the rest hearing the whole mouse: the next program's clicks
// and typing act at once.
TEST_F(RestingPointer, AProgramKilledWhileRestingOnTheCloseButtonLeavesTheMouseToTheNext) {
    {
        auto& k = start();
        ASSERT_TRUE(physicalInput("mousemove " + xdoPoint(centreOf(k.closeRect())) + " sleep 1"));
        k.kill();
    }
    auto& next = start();
    ASSERT_TRUE(physicalInput("mousemove " + xdoPoint(next.controlCentre(extField)) +
                              " click 1 key ctrl+a BackSpace type q"));
    EXPECT_TRUE(waitUntil([&] { return next.text(extField) == "q"; }))
        << "the field holds " << next.text(extField);
}

} // namespace
} // namespace e2e
