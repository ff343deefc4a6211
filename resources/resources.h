#pragma once
// The two embedded resources in their stored, scrambled form.

#include "core/app/unscramble.h"

namespace kaeru {

extern const HexChunkSet textResource;  // the program's texts, code page 932, CR LF lines
extern const HexChunkSet imageResource; // the skin picture, a 24-bit BMP

} // namespace kaeru
