/*
 * Pins down when the loop may rest after a pass, whether that rest hears all mouse input, and how
 * long it may last before the loop has to look again by itself.
 */
#include "core/loop/idle_wait.h"

#include <gtest/gtest.h>

using namespace kaeru;

// One pass off the close button is kept awake when the pass before was on it; with both flags
// false the loop rests again.
TEST(IdleWait, RestsAfterAQuietPassButJustOffTheCloseButton) {
    struct Case {
        bool paused, inputWaiting, onCloseButton, wasOnIt;
        bool rests;
    } cases[] = {
        {false, false, false, false, true}, {true, false, false, false, false},
        {false, true, false, false, false}, {true, true, false, false, false},
        {false, false, true, false, true},  {false, false, true, true, true}, // resting on it
        {false, false, false, true, false},                                   // just left it
        {true, true, true, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(restsAfter(AfterPass{c.paused, c.inputWaiting, c.onCloseButton, c.wasOnIt}),
                  c.rests)
            << c.paused << c.inputWaiting << c.onCloseButton << c.wasOnIt;
}

TEST(IdleWait, HearsAllOfTheMouseWhileTheButtonIsHeldOrThePointerIsOnTheCloseButton) {
    EXPECT_FALSE(restHearsAllOfTheMouse(false, false));
    EXPECT_TRUE(restHearsAllOfTheMouse(true, false));
    EXPECT_TRUE(restHearsAllOfTheMouse(false, true));
    EXPECT_TRUE(restHearsAllOfTheMouse(true, true));
}

// A negative result means no time limit. The third argument says that all of the mouse is heard,
// which lifts the limit in every state. Without it, a held button decides before the close button
// does.
TEST(IdleWait, LooksOnABoundOnlyWhereItCannotHearAllOfTheMouse) {
    for (bool held : {false, true})
        for (bool onClose : {false, true})
            EXPECT_LT(restLookMs(held, onClose, true), 0) << held << onClose;
    EXPECT_LT(restLookMs(false, false, false), 0); // input alone ends the rest
    EXPECT_EQ(restLookMs(true, false, false), heldButtonLookMs);
    EXPECT_EQ(restLookMs(true, true, false), heldButtonLookMs);
    EXPECT_EQ(restLookMs(false, true, false), closeLeaveLookMs);
}
