#pragma once
// The main loop's rest between two passes on the window system: it dispatches
// nothing and ends as soon as input arrives for the thread.

#include "core/loop/idle_wait.h"

#include <windows.h>

namespace kaeru::win {

// Waits up to `ms` milliseconds for input for the thread (mouse, keyboard,
// paint, posted or sent messages; not timers); returns at once when input is
// already waiting, seen before or not. True when input ended the wait.
bool waitForInput(DWORD ms);

// The rest after a pass (`paused`: the pass ended with the pacing pause;
// `closeButton`: the close button's window): none while input is waiting,
// after the pause or just after the pointer left the close button, else
// until input arrives, with no time bound (while the left button is held,
// also until it or the pointer's place on the close button changes). `rest`
// carries what one rest saw on to the next. True when the rest ended without
// input and no timer fell due.
bool restAfterPass(IdleRest& rest, bool paused, HWND closeButton);

// True when the last rest ended on input or left a timer due: the pass after
// it ends with the pause, so that what waits is dispatched at once.
bool dispatchDue(const IdleRest& rest);

} // namespace kaeru::win
