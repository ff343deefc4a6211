#pragma once
// Internal to the runtime: the image behind a surface, which drawing goes to
// first and the window is painted from.

#include "win/runtime/scoped_win.h"

#include <cstddef>
#include <cstdint>

namespace kaeru::win {

// A 32-bit top-down DIB selected into a memory DC.
class BackingImage {
  public:
    BackingImage() = default;
    BackingImage(int width, int height);
    ~BackingImage();
    BackingImage(const BackingImage&) = delete;
    BackingImage& operator=(const BackingImage&) = delete;
    BackingImage(BackingImage&& other) noexcept;
    BackingImage& operator=(BackingImage&& other) noexcept;

    HDC dc() const { return dc_.get(); }
    std::uint32_t* row(int y) const { return bits_ + static_cast<std::size_t>(y) * width_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    void release();
    ScopedMemoryDc dc_;
    ScopedBitmap bitmap_;
    HGDIOBJ previous_ = nullptr;
    std::uint32_t* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace kaeru::win
