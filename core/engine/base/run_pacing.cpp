#include "core/engine/base/run_pacing.h"

#include "core/app/texts.h"
#include "core/app/text_lines.h"
#include "core/engine/base/user_interface.h"

#include <chrono>

namespace kaeru {

long long steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

RunPacing::RunPacing(const EngineContext& cx, std::size_t total, std::size_t progressLine)
    : texts_(cx.texts), ui_(cx.ui), total_(std::to_string(total)), progressLine_(progressLine),
      clock_(cx.clock) {
    if (progressLine_ != 0) dispatch();
    lastDispatch_ = clock_();
}

void RunPacing::entryDone(std::size_t done) {
    done_ = done;
    step();
}

void RunPacing::step() {
    if (clock_() - lastDispatch_ < dispatchEveryMs) return;
    dispatch();
    lastDispatch_ = clock_();
}

void RunPacing::dispatch() {
    if (progressLine_ != 0)
        ui_.setStatusTitle(texts_[text::statusPrefix] +
                           fillIn(texts_[progressLine_], {std::to_string(done_), total_}));
    ui_.shortYield();
}

} // namespace kaeru
