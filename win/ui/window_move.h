#pragma once
// Moving the window by its title strip. The main loop starts a move from its
// pass; during a run the engine's waits start one, so the window can be moved
// while a long run works.

#include "core/app/app_state.h"

namespace kaeru::win {

// Notes a press of the left button on a window of the program: one on the
// strip may start a move, one anywhere else hands the foreground to the main
// window.
void notePress(AppState& state, int surfaceId);
// Acts on a noted strip press while the button is still down: the strip
// becomes the foreground window, which the next drag check takes as a move.
void takeStripPress(AppState& state);
// Runs the window system's move loop while the strip is the foreground window
// and the button is down; returns on release. True when it ran: the loop
// dispatched the input of the move itself, the release included, so the
// pass after it must not wait for input.
bool dragWindow(AppState& state);
// During a run: a noted strip press with the button still down moves the
// window at once. The run waits while the window is moved.
void moveIfStripHeld(AppState& state);

} // namespace kaeru::win
