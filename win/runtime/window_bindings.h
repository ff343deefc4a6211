#pragma once
// What the program's windows answer their events from: the records of the
// program's state that a window procedure reads or notes, and the program's
// own answers to the events the runtime leaves to it. The app makes the one
// record; it is kept on the window class, so that every window of the program,
// and every control on one, reaches it from its own handle.

#include "core/loop/close_hold.h"
#include "core/ui/field_keys.h"
#include "win/runtime/window_hooks.h"

#include <windows.h>

namespace kaeru::win {

struct WindowBindings {
    // Where close requests are held while a run is under way.
    CloseWait* closeWait = nullptr;
    // Where the fields remember their focus and keys.
    FieldKeys* fieldKeys = nullptr;
    WindowHooks hooks;
};

// Makes `bindings` what every window of the program answers from; `window` is
// any of them. The record outlives the windows. Until then each window
// answers as no run were under way and nothing were remembered.
void bindWindows(HWND window, const WindowBindings& bindings);

// The record a window of the program, or a control on one, answers from; null
// before the windows are bound, and for any other window.
const WindowBindings* bindingsOf(HWND window);

} // namespace kaeru::win
