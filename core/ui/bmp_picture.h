#pragma once
// Reads an uncompressed BMP (24 or 32 bits a pixel) from bytes. The format is
// recognised from the data itself; anything else is not a picture.

#include <cstdint>
#include <optional>
#include <vector>

namespace kaeru {

struct Picture {
    int width = 0;
    int height = 0;
    // Top-down rows of blue, green, red, unused bytes, 4 bytes a pixel.
    std::vector<std::uint8_t> bgrx;
};

std::optional<Picture> decodePicture(const std::uint8_t* data, std::size_t size);

} // namespace kaeru
