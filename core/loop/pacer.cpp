#include "core/loop/pacer.h"

namespace kaeru {

bool countPass(std::array<int, 10>& loopPacer) {
    loopPacer[1] += 1;
    if (loopPacer[1] == loopPacer[0]) {
        loopPacer[1] = 0;
        return true;
    }
    return false;
}

} // namespace kaeru
