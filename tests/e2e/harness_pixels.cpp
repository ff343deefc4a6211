// Pixels: screen captures, BMP files, text drawn as the program draws it.

#include "tests/e2e/harness_internal.h"

#include <cstring>

namespace e2e {

namespace {

// The negative height asks for the height of the characters rather than of the whole cell. The
// caller owns the font and must select it out of its DC before deleting it.
HFONT makeProgramFont(const std::string& face, int pixelHeight) {
    return CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, wideFromUtf8(face).c_str());
}

// A 32-bit top-down DIB in a memory DC, for reading and drawing pixels.
class Canvas {
  public:
    Canvas(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        // A negative height puts the top row first. With 32 bits a pixel the rows need no padding,
        // so pixel (x, y) is at y * width + x, the same layout as in Picture.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        previous_ = SelectObject(dc_, bitmap_);
    }
    ~Canvas() {
        // A bitmap cannot be deleted while it is selected into a DC, so the DC's first bitmap goes
        // back in before the deletions.
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    HDC dc() const { return dc_; }
    std::uint32_t* bits() const {
        // GDI may hold drawing calls back in a batch; without the flush the memory could be read
        // before they have reached it. Call bits() again after drawing, even though the pointer
        // stays the same.
        GdiFlush();
        return static_cast<std::uint32_t*>(bits_);
    }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
};

} // namespace

std::string describe(Colour c) {
    char text[32];
    // Red is the highest of the three bytes: 0xFF8000 gives "(255,128,0)".
    std::snprintf(text, sizeof text, "(%u,%u,%u)", (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
    return text;
}

Picture::Picture(int width, int height, Colour fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

Picture Picture::screen(const RECT& area) {
    const int w = area.right - area.left, h = area.bottom - area.top;
    // An area without width or height gives an empty picture and never reaches the canvas.
    if (w <= 0 || h <= 0) return {};
    Canvas canvas(w, h);
    HDC screenDc = GetDC(nullptr);
    // CAPTUREBLT brings layered windows into the capture too.
    BitBlt(canvas.dc(), 0, 0, w, h, screenDc, area.left, area.top, SRCCOPY | CAPTUREBLT);
    ReleaseDC(nullptr, screenDc);
    Picture p(w, h);
    const std::uint32_t* bits = canvas.bits();
    // The fourth byte of a pixel is no part of the colour. It is cleared because pixels are
    // compared as whole values.
    for (std::size_t i = 0; i < p.pixels_.size(); ++i)
        p.pixels_[i] = bits[i] & 0xFFFFFF;
    return p;
}

Picture Picture::wholeScreen() {
    return screen(RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

// Reads uncompressed images of 24 or 32 bits, stored in either row order. Other formats, and data
// too short for its rows, give an empty picture.
Picture Picture::loadBmp(const std::string& path) {
    const std::string bytes = readFile(path);
    // The 14-byte file header and the 40-byte info header make 54 bytes, which keeps all the
    // header reads below inside the data.
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return {};
    auto u32 = [&](std::size_t at) {
        std::uint32_t v;
        // Copied instead of read through a cast pointer, since fields such as the one at 10 are
        // not aligned to four bytes.
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    auto u16 = [&](std::size_t at) {
        std::uint16_t v;
        std::memcpy(&v, bytes.data() + at, 2);
        return v;
    };
    const std::uint32_t offset = u32(10);
    const int width = static_cast<int>(u32(18));
    const int rawHeight = static_cast<int>(u32(22));
    const int bitsPerPixel = u16(28);
    if (u32(30) != 0 || (bitsPerPixel != 24 && bitsPerPixel != 32)) return {};
    const int height = rawHeight < 0 ? -rawHeight : rawHeight;
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes, and (120 +
    // 31) / 32 * 4 gives 16.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32) * 4;
    if (bytes.size() < offset + stride * height) return {};
    Picture p(width, height);
    for (int y = 0; y < height; ++y) {
        // A positive height means that the bottom row is stored first: with 10 rows, y = 0 reads
        // stored row 9.
        const int row = rawHeight < 0 ? y : height - 1 - y;
        const auto* line = reinterpret_cast<const unsigned char*>(bytes.data()) + offset +
                           stride * static_cast<std::size_t>(row);
        for (int x = 0; x < width; ++x) {
            const unsigned char* px = line + static_cast<std::size_t>(x) * (bitsPerPixel / 8);
            // The file stores blue, green, red; the fourth byte of a 32-bit pixel is skipped.
            p.set(x, y, rgb(px[2], px[1], px[0]));
        }
    }
    return p;
}

// Writes 24-bit rows, bottom row first, built in memory and sent to the file in one call. An
// existing file is replaced.
bool Picture::saveBmp(const std::string& path) const {
    const std::size_t stride = ((static_cast<std::size_t>(width_) * 3 + 3) / 4) * 4;
    const std::uint32_t imageSize = static_cast<std::uint32_t>(stride * height_);
    // Filling with zeros settles the row padding and every header field not set below, the
    // compression field (0, uncompressed) among them.
    std::string out(54 + imageSize, '\0');
    auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&out[at], &v, 4); };
    auto put16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(&out[at], &v, 2); };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, 54 + imageSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width_));
    put32(22, static_cast<std::uint32_t>(height_));
    put16(26, 1);
    put16(28, 24);
    put32(34, imageSize);
    for (int y = 0; y < height_; ++y) {
        // The positive height in the header promises the bottom row first, so y = 0 goes to the
        // last stored row.
        char* line = &out[54 + stride * static_cast<std::size_t>(height_ - 1 - y)];
        for (int x = 0; x < width_; ++x) {
            const Colour c = at(x, y);
            line[x * 3] = static_cast<char>(c & 0xFF);
            line[x * 3 + 1] = static_cast<char>((c >> 8) & 0xFF);
            line[x * 3 + 2] = static_cast<char>((c >> 16) & 0xFF);
        }
    }
    HANDLE h = CreateFileW(wideFromUtf8(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // A short write counts as a failure too.
    const bool ok = WriteFile(h, out.data(), static_cast<DWORD>(out.size()), &written, nullptr) &&
                    written == out.size();
    CloseHandle(h);
    return ok;
}

Colour Picture::at(int x, int y) const {
    // The value has its top byte set, which the pixels taken from the screen or a BMP file never
    // have, so a point outside differs from each of them.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xFF000000; // matches nothing
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Picture::set(int x, int y, Colour c) {
    // Points outside are ignored, so callers need not clip.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

// The result always has the size asked for. Where the area reaches beyond this picture, its pixels
// take the outside value of at(), not the white fill.
Picture Picture::crop(int x, int y, int width, int height) const {
    Picture p(width, height);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            p.set(col, row, at(x + col, y + row));
    return p;
}

// GDI draws on a canvas holding a copy of the pixels, and the result is copied back. Smoothed
// glyph edges thus blend with the picture's own background, and text beyond the edges is cut off.
void Picture::drawText(int x, int y, const std::string& text, const std::string& face,
                       int pixelHeight, Colour colour) {
    Canvas canvas(width_, height_);
    std::uint32_t* bits = canvas.bits();
    std::copy(pixels_.begin(), pixels_.end(), bits);
    HFONT font = makeProgramFont(face, pixelHeight);
    HGDIOBJ previous = SelectObject(canvas.dc(), font);
    SetBkMode(canvas.dc(), TRANSPARENT);
    // A COLORREF has red in its lowest byte, the reverse of Colour: 0xFF8000 is passed as
    // 0x0080FF.
    SetTextColor(canvas.dc(), RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
    const std::wstring wide = wideFromUtf8(text);
    TextOutW(canvas.dc(), x, y, wide.data(), static_cast<int>(wide.size()));
    SelectObject(canvas.dc(), previous);
    DeleteObject(font);
    // Fetched again for its flush, so that the text is in the memory before it is copied.
    bits = canvas.bits();
    for (std::size_t i = 0; i < pixels_.size(); ++i)
        pixels_[i] = bits[i] & 0xFFFFFF;
}

// The areas are not clipped: a point outside just one of the pictures counts as a mismatch against
// a real pixel, while a point outside both reads the same value twice and does not count.
int mismatches(const Picture& actual, int ax, int ay, const Picture& expected, int ex, int ey,
               int w, int h) {
    int count = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (actual.at(ax + x, ay + y) != expected.at(ex + x, ey + y)) ++count;
    return count;
}

const Picture& skin() {
    // Loaded at the first call and kept for the whole run. If loading gives an empty picture,
    // later calls return that one too.
    static const Picture picture = Picture::loadBmp(sourceFile("resources/skin.bmp"));
    return picture;
}

void saveShot(const std::string& name, const RECT& area) {
    Picture::screen(area).saveBmp(shotsFolder() + "\\" + name + ".bmp");
}

const char programFont[] = "ＭＳ ゴシック";

int lineHeight(const std::string& face, int pixelHeight) {
    // Nothing is drawn here; the small canvas only supplies a DC into which the font can be
    // selected for measuring.
    Canvas canvas(4, 4);
    HFONT font = makeProgramFont(face, pixelHeight);
    HGDIOBJ previous = SelectObject(canvas.dc(), font);
    SIZE extent{};
    // The height of the extent comes from the font and not from the characters, so one space is
    // enough.
    GetTextExtentPoint32W(canvas.dc(), L" ", 1, &extent);
    SelectObject(canvas.dc(), previous);
    DeleteObject(font);
    return extent.cy;
}

SIZE textExtent(const std::string& face, int pixelHeight, const std::string& text) {
    Canvas canvas(4, 4);
    HFONT font = makeProgramFont(face, pixelHeight);
    HGDIOBJ previous = SelectObject(canvas.dc(), font);
    SIZE extent{};
    const std::wstring wide = wideFromUtf8(text);
    // Measures the text as a single line: line breaks in it do not add height.
    GetTextExtentPoint32W(canvas.dc(), wide.data(), static_cast<int>(wide.size()), &extent);
    SelectObject(canvas.dc(), previous);
    DeleteObject(font);
    return extent;
}

} // namespace e2e
