#include "core/loop/idle_wait.h"

namespace kaeru {

int idleWaitMs(const AfterPass& pass) {
    if (pass.paused || pass.pointerOnCloseButton) return 0;
    return idleIntervalMs;
}

} // namespace kaeru
