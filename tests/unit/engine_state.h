#pragma once
// The application state the engine tests run with.

#include "core/app/app_state.h"
#include "core/app/texts.h"

#include <cstddef>
#include <string>

namespace kaeru::testing_support {

// What the test state's text resource holds at `line`: "L" and the line's
// number, so that a text shown can be told apart from every other.
inline std::string fakeLine(std::size_t line) {
    return "L" + std::to_string(line);
}

// The message table built from those recognisable lines: the notice of a
// path not found is fakeLine(text::pathNotFound), the report's path "C:\k\"
// and fakeLine(text::reportFileName).
inline AppState makeEngineState() {
    std::string resource;
    for (std::size_t k = 0; k < text::lineCount; ++k)
        resource += fakeLine(k) + "\r\n";
    AppState state;
    setTextState(state, resource, "C:\\k");
    return state;
}

} // namespace kaeru::testing_support
