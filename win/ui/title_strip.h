#pragma once
// The title strip and its close button, drawn from the skin.

#include "core/app/app_state.h"

#include <string>

namespace kaeru::win {

// Draws the strip with the title on it: its active look while the foreground
// window is one of the program's, else the inactive one.
void drawStripForForeground(AppState& state);
// Samples the pointer against the close button and draws its looks; a release
// on the button ends the program.
void pollCloseButton(AppState& state);
// A press message of the strip or the close button: inside the close
// button's area it counts as the left button seen held over it, so that a
// click too short for any pass to sample its button state is not lost.
void takeCloseAreaPress(AppState& state);
// While a run works: true once a press on the close button taken there is
// released over it, a click that asks the program to close. A press is
// forgotten once released, wherever that is.
bool takeCloseClickDuringRun(AppState& state);
// Shows `text` as the main window's caption and on the strip.
void setStatusTitle(AppState& state, const std::string& text);

} // namespace kaeru::win
