#pragma once
// The five drawing surfaces, the skin and the panel background.

#include "core/app/app_state.h"

#include <cstdint>
#include <vector>

namespace kaeru::win {

void createSkinBuffer(AppState& state);
// Loads the decoded skin picture into skinBuffer through the in-memory file;
// a picture that cannot be read ends the program through the error stop.
void loadSkinImage(std::vector<std::uint8_t> imageBytes);
void createWindowSet(AppState& state);
void showWindowSet(AppState& state);

} // namespace kaeru::win
