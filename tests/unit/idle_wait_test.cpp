#include "core/loop/idle_wait.h"

#include <gtest/gtest.h>

using namespace kaeru;

TEST(IdleWait, RestsOnlyAfterAPassWithoutThePause) {
    struct Case {
        bool paused, onCloseButton;
        int ms;
    } cases[] = {
        {true, false, 0},
        {true, true, 0},
        {false, false, idleIntervalMs},
        {false, true, closeButtonIntervalMs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idleWaitMs(AfterPass{c.paused, c.onCloseButton}), c.ms)
            << c.paused << c.onCloseButton;
}
