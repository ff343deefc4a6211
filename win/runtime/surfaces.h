#pragma once
// Internal to the runtime: the record behind each surface id.

#include "win/runtime/scoped_win.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kaeru::win {

struct Control {
    HWND hwnd = nullptr;
    std::string* text = nullptr; // bound text of a field
    int* value = nullptr;        // bound integer of a checkbox
    ScopedFont font;
};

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

struct Surface {
    bool exists = false;
    HWND hwnd = nullptr;
    BackingImage image;
    int x = 0;
    int y = 0;
    COLORREF colour = RGB(0, 0, 0);
    std::string fontFace;
    int fontHeight = 0;
    int fontStyle = 0;
    ScopedFont font;
    bool update = true;
    int defaultWidth = 0;
    int defaultHeight = 0;
    int pendingFocus = -1;
    std::vector<std::unique_ptr<Control>> controls;
};

Surface& surface(int id);
Surface& current();
int surfaceIdOf(HWND hwnd);
// Copies a rectangle of the backing image to the window, when it has one.
void present(Surface& s, const RECT& area);
// `style` bits: 1 bold, 2 italic, 4 underlined; the Japanese character set.
HFONT makeFont(const std::string& face, int pixelHeight, int style);
// Keeps a control's bound value equal to what it shows; true when the
// notification came from one of the surface's controls.
bool updateBinding(Surface& s, HWND control, int code);

} // namespace kaeru::win
