#pragma once
// The window of a surface, as the program's state holds it.

#include "core/app/app_state.h"

#include <windows.h>

namespace kaeru::win {

inline HWND windowOf(const AppState& state, int surfaceId) {
    return reinterpret_cast<HWND>(state.windowHandles[surfaceId]);
}

} // namespace kaeru::win
