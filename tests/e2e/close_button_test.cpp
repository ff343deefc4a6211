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
// the release at the last one.
struct Gesture {
    const char* name;
    std::function<std::vector<POINT>(const Kaeru&)> points;
};

void perform(const Kaeru& k, const Gesture& g) {
    const std::vector<POINT> points = g.points(k);
    pointerTo(points.front());
    pressLeft();
    for (std::size_t i = 1; i < points.size(); ++i)
        glideTo(points[i]);
    releaseLeft();
}

POINT closeCentre(const Kaeru& k) {
    return centreOf(k.closeRect());
}

TEST_F(CloseButton, ReleaseOverTheButtonEndsTheProgram) {
    const Gesture gestures[] = {
        {"click on the button", [](const Kaeru& k) { return std::vector<POINT>{closeCentre(k)}; }},
        {"click on the column right of it",
         [](const Kaeru& k) {
             const RECT r = k.closeRect();
             return std::vector<POINT>{{r.left + 12, r.top + 6}};
         }},
        {"click on the row below it",
         [](const Kaeru& k) {
             const RECT r = k.closeRect();
             return std::vector<POINT>{{r.left + 6, r.top + 12}};
         }},
        {"press on it, off and back on",
         [](const Kaeru& k) {
             return std::vector<POINT>{closeCentre(k), panelMargin(k), closeCentre(k)};
         }},
        {"press on the panel, onto it",
         [](const Kaeru& k) {
             return std::vector<POINT>{panelMargin(k), closeCentre(k)};
         }},
    };
    for (const auto& g : gestures) {
        SCOPED_TRACE(g.name);
        auto& k = start();
        perform(k, g);
        DWORD status = 1234;
        EXPECT_TRUE(k.waitForExit(&status)) << "kaeru still runs";
        EXPECT_EQ(status, 0u);
        restInput();
    }
}

TEST_F(CloseButton, ReleaseElsewhereOrOverAnotherProgramKeepsItRunning) {
    {
        SCOPED_TRACE("press on it, off, release on the panel");
        auto& k = start();
        perform(k, {"", [](const Kaeru& k) {
                        return std::vector<POINT>{closeCentre(k), panelMargin(k)};
                    }});
        EXPECT_TRUE(k.waitForCloseLook(CloseLook::normal)) << "shows " << nameOf(k.closeLook());
        settle(500);
        EXPECT_TRUE(k.running());
    }
    {
        SCOPED_TRACE("another program's window over the button");
        auto& k = start();
        const RECT r = k.closeRect();
        OtherWindow cover(RECT{r.left - 20, r.top - 10, r.right + 20, r.bottom + 20}, true);
        ASSERT_EQ(WindowFromPoint(closeCentre(k)), cover.hwnd());
        click(closeCentre(k));
        settle(500);
        EXPECT_TRUE(k.running());
    }
}

} // namespace
} // namespace e2e
