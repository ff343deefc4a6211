#include "core/loop/idle_wait.h"

#include <gtest/gtest.h>

using namespace kaeru;

TEST(IdleWait, RestsOnlyAfterAQuietPassAwayFromTheCloseButton) {
    struct Case {
        bool paused, onCloseButton;
        int ms;
    } cases[] = {
        {false, false, idleIntervalMs},
        {true, false, 0},
        {false, true, 0},
        {true, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idleWaitMs(AfterPass{c.paused, c.onCloseButton}), c.ms)
            << c.paused << c.onCloseButton;
}
