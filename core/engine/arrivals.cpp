/*
 * Merges paths handed over by copies started together, in two stages: noteArrival gathers them
 * while they wait, and takeArrival moves them into the path field. Both compare a copy's start
 * with the latest arrival noted at their stage.
 */
#include "core/engine/arrivals.h"

#include "core/engine/selection.h"

#include <utility>

namespace kaeru {

bool startedTogether(long long startedMs, long long otherArrivedMs) {
    // Zero means no time is known and never joins.
    return startedMs != 0 && otherArrivedMs != 0 && startedMs <= otherArrivedMs;
}

void noteArrival(AppState& state, std::vector<std::wstring> paths, std::size_t refused,
                 long long startedMs, long long arrivedMs) {
    const bool waiting = !state.droppedPaths.empty() || state.droppedRefused != 0;
    if (waiting && startedTogether(startedMs, state.droppedArrivedMs)) {
        for (std::wstring& path : paths)
            state.droppedPaths.push_back(std::move(path));
        state.droppedRefused += refused;
    } else {
        state.droppedPaths = std::move(paths);
        state.droppedRefused = refused;
        state.droppedStartedMs = startedMs;
    }
    // Moves forward on a join too: after an arrival at 150, a copy started at 140 joins and
    // arrives at 200, so one started at 180 also joins.
    state.droppedArrivedMs = arrivedMs;
}

bool takeArrival(AppState& state, const std::vector<std::string>& taken, long long startedMs,
                 long long arrivedMs) {
    // An edited field no longer equals the noted intake, so its text is replaced.
    const bool joined =
        state.pathText == state.intakeText && startedTogether(startedMs, state.intakeArrivedMs);
    std::vector<std::string> paths;
    if (joined) paths = fieldPaths(state.pathText);
    paths.insert(paths.end(), taken.begin(), taken.end());
    state.pathText = fieldTextFor(paths);
    state.intakeText = state.pathText;
    state.intakeArrivedMs = arrivedMs;
    return joined;
}

} // namespace kaeru
