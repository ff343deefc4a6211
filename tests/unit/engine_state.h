#pragma once
// The application state the engine tests run with.

#include "core/app/app_state.h"

#include <string>

namespace kaeru::testing_support {

// The message table built from recognisable lines: line k reads "Lk", so
// message 13 is "L6", message 41 "L21" and message 40 "C:\k\L20".
inline AppState makeEngineState() {
    std::string text;
    for (int k = 0; k <= 56; ++k)
        text += "L" + std::to_string(k) + "\r\n";
    AppState state;
    setTextState(state, text, "C:\\k");
    return state;
}

} // namespace kaeru::testing_support
