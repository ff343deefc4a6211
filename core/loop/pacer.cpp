#include "core/loop/pacer.h"

#include "core/app/app_state.h"

namespace kaeru {

bool countPass(std::array<int, 10>& loopPacer) {
    int& passes = loopPacer[pacer::passCount];
    passes += 1;
    if (passes == loopPacer[pacer::period]) {
        passes = 0;
        return true;
    }
    return false;
}

} // namespace kaeru
