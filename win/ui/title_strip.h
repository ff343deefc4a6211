#pragma once
// The title strip and its close button, drawn from the skin.

#include "core/app/app_state.h"

#include <string>

namespace kaeru {

void to(AppState& state); // the strip's active look with currentTitle
void tf(AppState& state); // the strip's inactive look with currentTitle
void tt(AppState& state); // active when the foreground window is one of ours
void mo(AppState& state); // the close button's looks; a release on it ends the program
void setStatusTitle(AppState& state, const std::string& text);

} // namespace kaeru
