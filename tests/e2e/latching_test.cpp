// The latching push buttons: a click leaves the button down until the main
// loop's next poll of it, and any number of clicks before that poll give one
// action. The poll is held off by keeping the program in a box the main loop
// shows (the notice of a name on the command line that is not valid UTF-16):
// the box's own loop dispatches the clicks, the main loop does not run
// until the box is answered. A request's own boxes come during its run, which
// greys the buttons.

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

class Latching : public KaeruTest {
  protected:
    TempFolder data{"latch"};
};

// Answers the box of the change button.
void refuse(Kaeru& k, Box box) {
    ASSERT_TRUE(box) << "no box";
    ASSERT_TRUE(decline(k, box));
}

TEST_F(Latching, ClicksBeforeThePollLatchTheButtonAndActOnce) {
    for (int button : {browseButton, changeButton}) {
        SCOPED_TRACE(button == browseButton ? "browse button" : "change button");
        auto& k = start("\"" + data.path() + "\\x" + loneSurrogate + ".txt\"");
        Box holding = k.waitForBox();
        ASSERT_TRUE(holding) << "no notice of the name that is not valid UTF-16";
        // Out of the way of the panel.
        holding.moveTo(POINT{rectOf(k.main()).left, rectOf(k.main()).bottom + 40});
        // The box came up over the window: its uncovered part is drawn again.
        ASSERT_TRUE(waitUntil([&] { return k.closeLook() != CloseLook::none; }))
            << "the close button shows " << nameOf(k.closeLook()) << " once the box is moved";

        const HWND h = k.control(button);
        ASSERT_EQ(checkState(h), 0);
        const Picture up = Picture::screen(rectOf(h));
        Picture down;
        for (int click = 1; click <= 2; ++click) {
            SCOPED_TRACE("click " + std::to_string(click));
            k.clickControl(button);
            EXPECT_EQ(checkState(h), 1);
            down = Picture::screen(rectOf(h));
            EXPECT_GT(mismatches(down, 0, 0, up, 0, 0, up.width(), up.height()), 0)
                << "the button is not drawn pressed";
        }

        // The main loop runs again and polls the latch: one action.
        ASSERT_NO_FATAL_FAILURE(refuse(k, holding));
        if (button == browseButton) {
            FileDialog dialog = k.waitForFileDialog();
            ASSERT_TRUE(dialog) << "the browse button opened no dialog";
            EXPECT_EQ(checkState(h), 0);
            ASSERT_TRUE(dialog.cancel());
        } else {
            Box again = k.waitForBox();
            ASSERT_TRUE(again) << "the change button asked nothing";
            EXPECT_EQ(again.text(), messageLine(text::pathNotFound));
            EXPECT_EQ(checkState(h), 0);
            ASSERT_NO_FATAL_FAILURE(refuse(k, again));
        }
        settle(1000);
        EXPECT_TRUE(k.dialogs().empty()) << "a second action followed";
        EXPECT_EQ(checkState(h), 0);
        const Picture released = Picture::screen(rectOf(h));
        EXPECT_GT(mismatches(released, 0, 0, down, 0, 0, down.width(), down.height()), 0)
            << "the button is still drawn pressed";
    }
}

} // namespace
} // namespace e2e
