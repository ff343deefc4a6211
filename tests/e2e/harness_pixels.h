#pragma once
// Pixels of the screen and of BMP files, compared with the skin.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

using Colour = std::uint32_t; // 0xRRGGBB
constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>((r << 16) | (g << 8) | b);
}
std::string describe(Colour c);

class Picture {
  public:
    Picture() = default;
    Picture(int width, int height, Colour fill = 0xFFFFFF);
    static Picture screen(const RECT& area);
    static Picture wholeScreen();
    static Picture loadBmp(const std::string& path);
    bool saveBmp(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    Colour at(int x, int y) const;
    void set(int x, int y, Colour c);
    Picture crop(int x, int y, int width, int height) const;
    // Draws `text` (UTF-8, drawn from CP932) as the program does: one line,
    // transparent background, the given font face (UTF-8), pixel height and colour.
    void drawText(int x, int y, const std::string& text, const std::string& face, int pixelHeight,
                  Colour colour);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

// Pixels of `actual` at (ax,ay) that differ from `expected` at (ex,ey), over w x h.
int mismatches(const Picture& actual, int ax, int ay, const Picture& expected, int ex, int ey,
               int w, int h);
// resources/skin.bmp, read once.
const Picture& skin();
// Saves a picture of the screen area under build/e2e-shots (BMP; the ctest
// wrapper turns it into PNG). `name` without extension.
void saveShot(const std::string& name, const RECT& area);

// Line height of a font as the program measures it: the height of one space.
int lineHeight(const std::string& face, int pixelHeight);
extern const char programFont[]; // "ＭＳ ゴシック" in UTF-8
// The size of one line of `text` (UTF-8) in that font, as the program's
// controls measure it.
SIZE textExtent(const std::string& face, int pixelHeight, const std::string& text);

} // namespace e2e
