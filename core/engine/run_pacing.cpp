/*
 * Keeps the window responsive during a run: each step compares the clock with the last dispatch
 * and yields once the interval has passed.
 */
#include "core/engine/run_pacing.h"

#include "core/app/texts.h"
#include "core/app/text_lines.h"
#include "core/engine/user_interface.h"

#include <chrono>

namespace kaeru {

long long steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

RunPacing::RunPacing(const AppState& state, UserInterface& ui, std::size_t total,
                     std::size_t progressLine, MsClock clock)
    : state_(state), ui_(ui), total_(std::to_string(total)), progressLine_(progressLine),
      clock_(clock) {
    if (progressLine_ != 0) dispatch();
    lastDispatch_ = clock_();
}

void RunPacing::entryDone(std::size_t done) {
    // Stored even when no dispatch is due, so a later step shows the current count.
    done_ = done;
    step();
}

void RunPacing::step() {
    if (clock_() - lastDispatch_ < dispatchEveryMs) return;
    dispatch();
    // The clock is read again because the yield takes time itself, which must not count towards
    // the next interval.
    lastDispatch_ = clock_();
}

void RunPacing::dispatch() {
    if (progressLine_ != 0)
        ui_.setStatusTitle(state_.texts[text::statusPrefix] +
                           fillIn(state_.texts[progressLine_], {std::to_string(done_), total_}));
    ui_.shortYield();
}

} // namespace kaeru
