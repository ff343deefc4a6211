#pragma once
// Counts main-loop passes; every `period`th pass ends with a pause. The count
// lives in the shared state, so re-entering the loop does not restart it.

#include <array>

namespace kaeru {

// Adds one pass to loopPacer's pass count; true when this pass ends with a
// pause (the count then starts again from 0).
bool countPass(std::array<int, 10>& loopPacer);

} // namespace kaeru
