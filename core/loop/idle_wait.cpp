#include "core/loop/idle_wait.h"

namespace kaeru {

int idleWaitMs(const AfterPass& pass) {
    if (pass.paused || pass.inputWaiting) return 0;
    if (pass.pointerOnCloseButton || pass.pointerWasOnIt) return 0;
    return idleIntervalMs;
}

} // namespace kaeru
