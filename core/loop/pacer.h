#pragma once
// Counts main-loop passes; every `passesPerPause`th pass ends with a pause.
// The count lives in the shared state, so re-entering the loop does not
// restart it.

namespace kaeru {

constexpr int passesPerPause = 60;

// Adds one pass to `passesSincePause`; true when this pass ends with a pause
// (the count then starts again from 0).
bool countPass(int& passesSincePause);

} // namespace kaeru
