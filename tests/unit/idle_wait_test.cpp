#include "core/loop/idle_wait.h"

#include <gtest/gtest.h>

using namespace kaeru;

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

TEST(IdleWait, LooksWithoutInputOnlyWhileTheButtonIsHeldOrThePointerIsOnTheCloseButton) {
    EXPECT_LT(restLookMs(false, false), 0); // input alone ends the rest
    EXPECT_EQ(restLookMs(true, false), heldButtonLookMs);
    EXPECT_EQ(restLookMs(true, true), heldButtonLookMs);
    EXPECT_EQ(restLookMs(false, true), closeLeaveLookMs);
}
