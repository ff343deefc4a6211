// The close button: its four looks on the screen, and which press and release
// paths end the program.

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

class CloseButton : public KaeruTest {};

// A white spot of the panel, right of the fields.
POINT panelMargin(const Kaeru& k) {
    return k.onPanel(274, 47);
}

TEST_F(CloseButton, ShowsItsFourLooks) {
    auto& k = start();
    const POINT centre = centreOf(k.closeRect());
    EXPECT_TRUE(k.waitForCloseLook(CloseLook::normal)) << "shows " << nameOf(k.closeLook());

    pointerTo(centre);
    EXPECT_TRUE(k.waitForCloseLook(CloseLook::hover)) << "shows " << nameOf(k.closeLook());
    pressLeft();
    EXPECT_TRUE(k.waitForCloseLook(CloseLook::pressed)) << "shows " << nameOf(k.closeLook());
    glideTo(panelMargin(k));
    EXPECT_TRUE(k.waitForCloseLook(CloseLook::normal)) << "shows " << nameOf(k.closeLook());
    releaseLeft();

    OtherWindow other(RECT{20, 20, 220, 120}, false);
    ASSERT_TRUE(other.activate());
    EXPECT_TRUE(k.waitForCloseLook(CloseLook::inactive)) << "shows " << nameOf(k.closeLook());
    // The pointer over the button wins over another program in front.
    pointerTo(centre);
    EXPECT_TRUE(k.waitForCloseLook(CloseLook::hover)) << "shows " << nameOf(k.closeLook());
    EXPECT_TRUE(k.running());
}

// A press at one point, a glide through the others with the button held, and
// the release at the last one, once the button shows the look the program
// gives it there (pressed on the button, normal off it): the release is then
// sure to come after a pass has seen the press.
struct Gesture {
    const char* name;
    std::function<std::vector<POINT>(const Kaeru&)> points;
};

void PrintTo(const Gesture& g, std::ostream* os) {
    *os << g.name;
}

std::string describe(POINT p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

// Everything a look that did not come shows of the program: the button's
// look, whether the process still runs, where the button and the pointer
// are, and the strip's look.
std::string whatItShows(const Kaeru& k) {
    const RECT r = k.closeRect();
    return std::string(nameOf(k.closeLook())) + "; kaeru " + (k.running() ? "runs" : "has ended") +
           "; button " + describe({r.left, r.top}) + "-" + describe({r.right, r.bottom}) +
           "; pointer " + describe(pointer()) + "; strip " + nameOf(k.stripLook());
}

// A press on the title strip, beside the button too, may start the window
// system's move of the window, which Wine hands to the window manager and
// keeps only while the X server holds the button down. A press sent with
// SendInput never reaches the X server: the move would end at once with a
// release Wine makes up, and the program end before the release of the test.
// So on the strip the button goes down and up in the X server, as under a
// hand.
void perform(const Kaeru& k, const Gesture& g, CloseLook beforeRelease) {
    const std::vector<POINT> points = g.points(k);
    pointerTo(points.front());
    const bool onTheStrip = WindowFromPoint(points.front()) == k.strip();
    if (onTheStrip) {
        ASSERT_TRUE(physicalInputAvailable())
            << "needs xdotool for a press the window manager sees";
        ASSERT_TRUE(physicalInput("mousemove " + xdoPoint(points.front()) + " mousedown 1"));
    } else {
        pressLeft();
    }
    for (std::size_t i = 1; i < points.size(); ++i)
        glideTo(points[i]);
    EXPECT_TRUE(k.waitForCloseLook(beforeRelease))
        << "before the release it shows " << whatItShows(k);
    if (onTheStrip)
        EXPECT_TRUE(physicalInput("mouseup 1"));
    else
        releaseLeft();
}

POINT closeCentre(const Kaeru& k) {
    return centreOf(k.closeRect());
}

// Nothing ended the program: shown by a later event that only a running main
// loop answers, the change button's answer (with the path field at rest, the
// refusal of a path that names nothing).
void expectTheLoopStillRuns(Kaeru& k) {
    ASSERT_TRUE(k.running()) << "kaeru has ended";
    ASSERT_TRUE(PostMessageW(k.control(changeButton), BM_CLICK, 0, 0));
    Box answer = k.waitForBox();
    ASSERT_TRUE(answer) << "the main loop does not answer (kaeru "
                        << (k.running() ? "runs" : "has ended") << ")";
    EXPECT_EQ(answer.text(), messageLine(text::pathNotFound));
    ASSERT_TRUE(decline(k, answer));
    EXPECT_TRUE(k.running());
}

class ReleaseOverTheButton : public CloseButton, public testing::WithParamInterface<Gesture> {};

TEST_P(ReleaseOverTheButton, EndsTheProgram) {
    auto& k = start();
    perform(k, GetParam(), CloseLook::pressed);
    DWORD status = 1234;
    EXPECT_TRUE(k.waitForExit(&status)) << "kaeru still runs";
    EXPECT_EQ(status, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, ReleaseOverTheButton,
    testing::Values(
        Gesture{"ClickOnTheButton",
                [](const Kaeru& k) { return std::vector<POINT>{closeCentre(k)}; }},
        Gesture{"ClickOnTheColumnRightOfIt",
                [](const Kaeru& k) {
                    const RECT r = k.closeRect();
                    return std::vector<POINT>{{r.left + 12, r.top + 6}};
                }},
        Gesture{"ClickOnTheRowBelowIt",
                [](const Kaeru& k) {
                    const RECT r = k.closeRect();
                    return std::vector<POINT>{{r.left + 6, r.top + 12}};
                }},
        Gesture{"PressOnItOffAndBackOn",
                [](const Kaeru& k) {
                    return std::vector<POINT>{closeCentre(k), panelMargin(k), closeCentre(k)};
                }},
        Gesture{"PressOnThePanelOntoIt",
                [](const Kaeru& k) {
                    return std::vector<POINT>{panelMargin(k), closeCentre(k)};
                }}),
    [](const testing::TestParamInfo<Gesture>& info) { return std::string(info.param.name); });

TEST_F(CloseButton, ReleaseElsewhereKeepsItRunning) {
    auto& k = start();
    perform(k,
            {"press on it, off, release on the panel",
             [](const Kaeru& k) {
                 return std::vector<POINT>{closeCentre(k), panelMargin(k)};
             }},
            CloseLook::normal);
    EXPECT_TRUE(k.waitForCloseLook(CloseLook::normal)) << "shows " << nameOf(k.closeLook());
    expectTheLoopStillRuns(k);
}

TEST_F(CloseButton, ReleaseOverAnotherProgramKeepsItRunning) {
    auto& k = start();
    const RECT r = k.closeRect();
    OtherWindow cover(RECT{r.left - 20, r.top - 10, r.right + 20, r.bottom + 20}, true);
    ASSERT_EQ(WindowFromPoint(closeCentre(k)), cover.hwnd());
    click(closeCentre(k));
    expectTheLoopStillRuns(k);
}

// The pointer gone from the close button straight onto another program's
// window sends the program no input of its own; the hover look still goes,
// both when the loop was resting with the pointer on the button and when the
// button was held there.
TEST_F(CloseButton, LeavingItStraightOntoAnotherProgramsWindowTakesTheHoverAway) {
    auto& k = start();
    const RECT strip = rectOf(k.strip());
    OtherWindow above(RECT{strip.left, strip.top - 40, strip.right, strip.top - 2}, false);
    k.activate();
    const POINT centre = centreOf(k.closeRect());
    const POINT onOther{centre.x, strip.top - 20};
    ASSERT_EQ(WindowFromPoint(onOther), above.hwnd());
    for (int round = 0; round < 3; ++round) {
        pointerTo(centre);
        ASSERT_TRUE(k.waitForCloseLook(CloseLook::hover)) << "shows " << nameOf(k.closeLook());
        pointerTo(onOther);
        EXPECT_TRUE(k.waitForCloseLook(CloseLook::normal))
            << "round " << round << " shows " << nameOf(k.closeLook());
    }
    pointerTo(centre);
    ASSERT_TRUE(k.waitForCloseLook(CloseLook::hover));
    pressLeft();
    ASSERT_TRUE(k.waitForCloseLook(CloseLook::pressed)) << "shows " << nameOf(k.closeLook());
    pointerTo(onOther);
    EXPECT_TRUE(k.waitForCloseLook(CloseLook::normal)) << "shows " << nameOf(k.closeLook());
    releaseLeft();
    expectTheLoopStillRuns(k);
}

} // namespace
} // namespace e2e
