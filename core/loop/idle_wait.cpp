#include "core/loop/idle_wait.h"

namespace kaeru {

int idleWaitMs(const AfterPass& pass) {
    if (pass.paused) return 0;
    return pass.pointerOnCloseButton ? closeButtonIntervalMs : idleIntervalMs;
}

} // namespace kaeru
