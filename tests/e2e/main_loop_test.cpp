// The main loop's window handling: dragging by the title strip and undoing a
// maximisation.

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

class MainLoop : public KaeruTest {};

TEST_F(MainLoop, DraggingTheStripMovesTheWindow) {
    ASSERT_TRUE(physicalInputAvailable()) << "needs xdotool for a drag the window manager sees";
    // The expected shift is kept with each grab point; a zero shift means the window must stay
    // where it is. The grip is a function because screen points can only be worked out once that
    // case's program has started.
    struct Case {
        const char* name;
        std::function<POINT(const Kaeru&)> grip;
        SIZE moves;
    };
    const Case cases[] = {
        {"the strip's empty part", [](const Kaeru& k) { return k.onStrip(150, 8); }, {60, 40}},
        {"the panel's margin", [](const Kaeru& k) { return k.onPanel(274, 47); }, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& k = start();
        const RECT before = rectOf(k.main());
        const POINT grip = c.grip(k);
        // The drag goes 60 right and 40 down, so the strip's case expects exactly {60, 40}.
        physicalDrag(grip, POINT{grip.x + 60, grip.y + 40});
        const bool moves = c.moves.cx != 0 || c.moves.cy != 0;
        // A move is awaited at its place; a window that stays is given a
        // while to move all the same.
        waitUntil(
            [&] {
                // With a zero shift this is false on every poll, so the wait lasts its full 1000
                // ms.
                const RECT now = rectOf(k.main());
                return moves && now.left - before.left == c.moves.cx &&
                       now.top - before.top == c.moves.cy;
            },
            moves ? patience : 1000);
        // The wait's result is dropped: a move that never came shows as a wrong offset here.
        const RECT after = rectOf(k.main());
        EXPECT_EQ(after.left - before.left, c.moves.cx);
        EXPECT_EQ(after.top - before.top, c.moves.cy);
        EXPECT_EQ(sizeOf(k.main()).cx, 280);
        EXPECT_EQ(sizeOf(k.main()).cy, 125);
        // Everything inside moved along.
        EXPECT_EQ(offsetIn(k.strip(), k.main()).y, 0);
        EXPECT_EQ(offsetIn(k.panel(), k.main()).y, 17);
        EXPECT_EQ(offsetIn(k.closeButton(), k.strip()).x, 265);
        EXPECT_TRUE(k.running());
    }
}

// Both tests are needed: a window can be out of the maximised state and still have other edges
// than before.
bool backInPlace(const Kaeru& k, const RECT& before) {
    const RECT now = rectOf(k.main());
    return !IsZoomed(k.main()) && EqualRect(&now, &before);
}

TEST_F(MainLoop, MaximisedWindowIsRestored) {
    {
        SCOPED_TRACE("while the loop runs");
        auto& k = start();
        const RECT before = rectOf(k.main());
        // The test itself never restores the window, so a return to the old rectangle has to come
        // from the program.
        ShowWindow(k.main(), SW_MAXIMIZE);
        EXPECT_TRUE(waitUntil([&] { return backInPlace(k, before); }))
            << "zoomed " << IsZoomed(k.main()) << ", at " << rectOf(k.main()).left << ","
            << rectOf(k.main()).top;
    }
    {
        // A box holds the loop off, so the maximisation stays until it is answered.
        SCOPED_TRACE("while a box holds the loop");
        auto& k = start();
        const RECT before = rectOf(k.main());
        k.clickControl(changeButton);
        Box confirmation = k.waitForBox();
        ASSERT_TRUE(confirmation);
        ShowWindow(k.main(), SW_MAXIMIZE);
        // The pause gives a loop that still ran time to undo the maximisation, which the next
        // check would then catch.
        settle(200);
        EXPECT_TRUE(IsZoomed(k.main()));
        // Answering the box lets the main loop run again, so the restoration is awaited only after
        // this.
        ASSERT_TRUE(decline(k, confirmation));
        EXPECT_TRUE(waitUntil([&] { return backInPlace(k, before); }))
            << "zoomed " << IsZoomed(k.main()) << ", at " << rectOf(k.main()).left << ","
            << rectOf(k.main()).top;
    }
}

} // namespace
} // namespace e2e
