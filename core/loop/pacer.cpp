/*
 * Wraps the caller's counter: starting from 0, the 60th call returns true.
 */
#include "core/loop/pacer.h"

namespace kaeru {

bool countPass(int& passesSincePause) {
    passesSincePause += 1;
    if (passesSincePause == passesPerPause) {
        passesSincePause = 0;
        return true;
    }
    return false;
}

} // namespace kaeru
