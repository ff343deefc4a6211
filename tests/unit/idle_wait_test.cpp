#include "core/loop/idle_wait.h"

#include <gtest/gtest.h>

using namespace kaeru;

TEST(IdleWait, RestsOnlyAfterAQuietPassAwayFromTheCloseButton) {
    struct Case {
        bool paused, onCloseButton, wasOnIt;
        int ms;
    } cases[] = {
        {false, false, false, idleIntervalMs},
        {true, false, false, 0},
        {false, true, false, 0},
        {false, true, true, 0},
        {false, false, true, 0}, // just left it
        {true, true, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idleWaitMs(AfterPass{c.paused, c.onCloseButton, c.wasOnIt}), c.ms)
            << c.paused << c.onCloseButton << c.wasOnIt;
}
