#include "core/loop/idle_wait.h"

#include <gtest/gtest.h>

using namespace kaeru;

TEST(IdleWait, RestsAfterAQuietPassButJustOffTheCloseButton) {
    struct Case {
        bool paused, inputWaiting, onCloseButton, wasOnIt;
        int ms;
    } cases[] = {
        {false, false, false, false, idleIntervalMs},
        {true, false, false, false, 0},
        {false, true, false, false, 0},
        {true, true, false, false, 0},
        {false, false, true, false, idleIntervalMs},
        {false, false, true, true, idleIntervalMs}, // resting on it
        {false, false, false, true, 0},             // just left it
        {true, true, true, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idleWaitMs(AfterPass{c.paused, c.inputWaiting, c.onCloseButton, c.wasOnIt}), c.ms)
            << c.paused << c.inputWaiting << c.onCloseButton << c.wasOnIt;
}

TEST(IdleWait, LooksAtTheButtonOftenOnlyWhileItIsHeld) {
    EXPECT_EQ(restLookMs(idleIntervalMs, false), idleIntervalMs);
    EXPECT_EQ(restLookMs(idleIntervalMs, true), heldButtonLookMs);
    EXPECT_EQ(restLookMs(3, true), 3);
}
