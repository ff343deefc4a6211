#pragma once
// The five drawing surfaces, the skin and the panel background.

#include <cstdint>
#include <string>
#include <vector>

namespace kaeru::win {

void createSkinBuffer();
// Loads the decoded skin picture into skinBuffer through the in-memory file;
// a picture that cannot be read ends the program through the error stop.
void loadSkinImage(std::vector<std::uint8_t> imageBytes);
// The main window shows `title` in its caption.
void createWindowSet(const std::string& title);
void showWindowSet();

} // namespace kaeru::win
