#include "win/runtime/window_bindings.h"

#include "win/runtime/surfaces.h"

namespace kaeru::win {

// The record's address is the class's one extra value (see initPlatform).
void bindWindows(HWND window, const WindowBindings& bindings) {
    SetClassLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(&bindings));
}

const WindowBindings* bindingsOf(HWND window) {
    // Only the program's own windows have the class's extra value; a control
    // answers from the surface it sits on.
    if (window && surfaceIdOf(window) < 0) window = GetParent(window);
    if (!window || surfaceIdOf(window) < 0) return nullptr;
    return reinterpret_cast<const WindowBindings*>(GetClassLongPtrW(window, 0));
}

} // namespace kaeru::win
