#pragma once
// The program's texts from the text resource, which stores them as code page
// 932 bytes, scrambled: unscrambled and decoded into the program's text
// once, at start-up.

#include <string>

namespace kaeru::win {

// The decoded text resource, its lines as the catalogue reads them; empty
// when the resource does not decode.
std::string resourceTexts();

} // namespace kaeru::win
