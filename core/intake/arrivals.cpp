#include "core/intake/arrivals.h"

#include "core/intake/field_paths.h"

#include <utility>

namespace kaeru {

bool startedTogether(long long startedMs, long long otherArrivedMs) {
    return startedMs != 0 && otherArrivedMs != 0 && startedMs <= otherArrivedMs;
}

void noteArrival(Intake& intake, std::vector<std::wstring> paths, std::size_t refused,
                 long long startedMs, long long arrivedMs) {
    const bool waiting = !intake.droppedPaths.empty() || intake.droppedRefused != 0;
    if (waiting && startedTogether(startedMs, intake.droppedArrivedMs)) {
        for (std::wstring& path : paths)
            intake.droppedPaths.push_back(std::move(path));
        intake.droppedRefused += refused;
    } else {
        intake.droppedPaths = std::move(paths);
        intake.droppedRefused = refused;
        intake.droppedStartedMs = startedMs;
    }
    intake.droppedArrivedMs = arrivedMs;
}

bool takeArrival(Intake& intake, std::string& pathText, const std::vector<std::string>& taken,
                 long long startedMs, long long arrivedMs) {
    const bool joined =
        pathText == intake.intakeText && startedTogether(startedMs, intake.intakeArrivedMs);
    std::vector<std::string> paths;
    if (joined) paths = fieldPaths(pathText);
    paths.insert(paths.end(), taken.begin(), taken.end());
    pathText = fieldTextFor(paths);
    intake.intakeText = pathText;
    intake.intakeArrivedMs = arrivedMs;
    return joined;
}

} // namespace kaeru
