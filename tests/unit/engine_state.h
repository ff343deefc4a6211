#pragma once
// The application state the engine tests run with.

#include "core/app/app_state.h"
#include "core/app/texts.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace kaeru::testing_support {

// What the test state's text resource holds at `line`: "L" and the line's
// number, so that a text shown can be told apart from every other.
inline std::string fakeLine(std::size_t line) {
    return "L" + std::to_string(line);
}

// The message table built from those recognisable lines: the notice of a
// path not found is fakeLine(text::pathNotFound), the report's path "C:\k\"
// and fakeLine(text::reportFileName).
// Some lines may be `replaced`, for texts whose placeholders a test reads.
inline AppState
makeEngineState(const std::vector<std::pair<std::size_t, std::string>>& replaced = {}) {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < text::lineCount; ++k)
        lines.push_back(fakeLine(k));
    for (const auto& [line, wording] : replaced)
        lines[line] = wording;
    std::string resource;
    for (const auto& l : lines)
        resource += l + "\r\n";
    AppState state;
    setTextState(state, resource, "C:\\k");
    return state;
}

// The lines of a run over a list (its question's tail, progress and notice)
// with their placeholders, shown so that a test reads what was filled in.
inline std::vector<std::pair<std::size_t, std::string>>
listRunLines(std::vector<std::pair<std::size_t, std::string>> more) {
    more.insert(more.end(), {{text::moreNames, "more %1"},
                             {text::changeThem, "ask"},
                             {text::progress, "doing %1/%2"},
                             {text::sameFolderFinished, "done"},
                             {text::sameFolderStopped, "stopped"},
                             {text::sameFolderCounts, "r%1 u%2 f%3"},
                             {text::sameFolderReport, "report"}});
    return more;
}

} // namespace kaeru::testing_support
