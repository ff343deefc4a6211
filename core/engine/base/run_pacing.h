#pragma once
// The one pacing rule of every run and every undo: the window is kept alive
// by time, not by a count of steps. After each step (an entry done, a taken
// numbered name passed over), once dispatchEveryMs have passed since the last
// dispatch, the progress is shown where the run counts it and a short yield
// dispatches the window's events.

#include "core/engine/base/engine_context.h"

#include <cstddef>
#include <string>

namespace kaeru {

class UserInterface;

// The longest stretch of renaming between two dispatches of window events
// (and updates of the progress title), short of the step under way.
constexpr long long dispatchEveryMs = 25;

class RunPacing {
  public:
    // A run of `total` entries. `progressLine` is the text line of the status
    // title that counts them ("3 / 10"), shown at once with a first dispatch;
    // with 0 the title is left as it stands.
    RunPacing(const EngineContext& cx, std::size_t total, std::size_t progressLine);
    // After each entry, with the count done so far.
    void entryDone(std::size_t done);
    // After a step within the entry under way.
    void step();

  private:
    void dispatch();

    const TextCatalogue& texts_;
    UserInterface& ui_;
    std::string total_;
    std::size_t progressLine_;
    MsClock clock_;
    std::size_t done_ = 0;
    long long lastDispatch_;
};

} // namespace kaeru
