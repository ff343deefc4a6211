#pragma once
// A clock the test moves, for the runs' pacing. A run's clock is a plain
// function, so its time is one value for the whole test program: each test
// that uses it sets it.

namespace kaeru::testing_support {

inline long long fakeNowMs = 0;

inline long long fakeClockMs() {
    return fakeNowMs;
}

} // namespace kaeru::testing_support
