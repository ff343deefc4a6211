// The backing image of a surface: a DIB section in a memory DC.

#include "win/runtime/backing_image.h"
#include "win/runtime/platform.h"

#include <cstring>
#include <utility>

namespace kaeru::win {

BackingImage::BackingImage(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down rows
    info.bmiHeader.biPlanes = 1;
    // At four bytes a pixel, rows need no padding, so row() can step by width_ alone.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dc_.reset(CreateCompatibleDC(nullptr));
    bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dc_ || !bitmap_ || !bits) errorStop("CreateDIBSection");
    bits_ = static_cast<std::uint32_t*>(bits);
    // The DC's original bitmap is kept because release() has to select it back.
    previous_ = SelectObject(dc_.get(), bitmap_.get());
    // Every byte 0xFF makes the new image white.
    std::memset(bits_, 0xFF, static_cast<std::size_t>(width) * height * 4);
}

BackingImage::~BackingImage() {
    release();
}

BackingImage::BackingImage(BackingImage&& other) noexcept {
    *this = std::move(other);
}

// Frees the own image first, hence the self-move check, then empties the source so that its
// destructor has nothing left to release.
BackingImage& BackingImage::operator=(BackingImage&& other) noexcept {
    if (this != &other) {
        release();
        dc_ = std::move(other.dc_);
        bitmap_ = std::move(other.bitmap_);
        previous_ = std::exchange(other.previous_, nullptr);
        bits_ = std::exchange(other.bits_, nullptr);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
    }
    return *this;
}

// The order matters: a bitmap still selected into a DC cannot be deleted, so the original one goes
// back in first. The width and height keep their old values here.
void BackingImage::release() {
    if (dc_ && previous_) SelectObject(dc_.get(), previous_);
    previous_ = nullptr;
    bitmap_.reset();
    dc_.reset();
    bits_ = nullptr;
}

} // namespace kaeru::win
