/*
 * Draws into a 32-bit image in memory for each surface and copies the changed parts to the
 * surface's window. The drawing functions work on the current surface, with its position, colour
 * and font, so one must be created before anything is drawn. They change the image first and then
 * pass the touched rectangle to present, which does nothing for a surface without a window or with
 * updates off. GDI text and direct pixel writes share the same memory, which is why drawText
 * flushes GDI around its output.
 */
#include "win/runtime/platform.h"
#include "win/runtime/surfaces.h"

#include <algorithm>
#include <cstring>

namespace kaeru::win {

namespace {

Surface allSurfaces[maxSurfaces];
int currentId = 0;

} // namespace

BackingImage::BackingImage(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The DC and the bitmap are separate objects; the bitmap must be selected into the DC before
    // GDI can draw on it, while bits_ reaches the same pixels directly.
    dc_.reset(CreateCompatibleDC(nullptr));
    bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dc_ || !bitmap_ || !bits) errorStop("CreateDIBSection");
    bits_ = static_cast<std::uint32_t*>(bits);
    // The bitmap the DC came with is kept, because release() must put it back.
    previous_ = SelectObject(dc_.get(), bitmap_.get());
    // Every byte 0xFF makes the image white. At 32 bits a pixel the rows have no padding, so width
    // * height * 4 covers them all.
    std::memset(bits_, 0xFF, static_cast<std::size_t>(width) * height * 4);
}

BackingImage::~BackingImage() {
    release();
}

BackingImage::BackingImage(BackingImage&& other) noexcept {
    *this = std::move(other);
}

// The source is left with null pointers and a size of 0 by 0, so its destructor frees nothing and
// the bounds checks admit no pixel of it.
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

void BackingImage::release() {
    // GDI does not delete a bitmap properly while it is selected into a DC, so the old one goes
    // back in first, then the bitmap is deleted, then the DC.
    if (dc_ && previous_) SelectObject(dc_.get(), previous_);
    previous_ = nullptr;
    bitmap_.reset();
    dc_.reset();
    bits_ = nullptr;
}

Surface& surface(int id) {
    if (id < 0 || id >= maxSurfaces || !allSurfaces[id].exists)
        errorStop("surface " + std::to_string(id));
    return allSurfaces[id];
}

Surface& current() {
    return surface(currentId);
}

int surfaceIdOf(HWND hwnd) {
    for (int id = 0; id < maxSurfaces; ++id)
        if (allSurfaces[id].exists && allSurfaces[id].hwnd == hwnd) return id;
    return -1;
}

// The image and the client area share coordinates, so the same left and top serve for source and
// target.
void present(Surface& s, const RECT& area) {
    if (!s.hwnd || !s.update) return;
    WindowDc dc(s.hwnd);
    BitBlt(dc.get(), area.left, area.top, area.right - area.left, area.bottom - area.top,
           s.image.dc(), area.left, area.top, SRCCOPY);
}

// The negative height asks for the height of the characters rather than of the whole cell with its
// internal leading. A style of 3 gives bold and italic.
HFONT makeFont(const std::string& face, int pixelHeight, int style) {
    return CreateFontA(-pixelHeight, 0, 0, 0, (style & 1) ? FW_BOLD : FW_NORMAL, (style & 2) != 0,
                       (style & 4) != 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       face.c_str());
}

static void resetSurface(int id, int width, int height) {
    if (id < 0 || id >= maxSurfaces) errorStop("surface " + std::to_string(id));
    Surface& s = allSurfaces[id];
    s = Surface{};
    s.exists = true;
    s.image = BackingImage(width, height);
    currentId = id;
}

void createImage(int id, int width, int height) {
    resetSurface(id, width, height);
}

void createWindow(int id, int x, int y, int width, int height, int option) {
    resetSurface(id, width, height);
    Surface& s = allSurfaces[id];
    // A popup style without border or title bar has no frame, so the client area matches the image
    // in size.
    DWORD style = WS_POPUP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    DWORD exStyle = 0;
    if (option & windowOption::toolWindow) {
        exStyle |= WS_EX_TOOLWINDOW;
    } else {
        // A window that is no tool window gets a taskbar button, and the minimise style lets it be
        // minimised from there.
        style |= WS_SYSMENU | WS_MINIMIZEBOX;
        exStyle |= WS_EX_APPWINDOW;
    }
    s.hwnd = CreateWindowExA(exStyle, windowClassName, "", style, x, y, width, height, nullptr,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!s.hwnd) errorStop("CreateWindowEx");
    // A hidden window waits for showSurface.
    if (!(option & windowOption::hidden)) {
        ShowWindow(s.hwnd, SW_SHOW);
        SetForegroundWindow(s.hwnd);
    }
}

void useSurface(int id) {
    surface(id);
    currentId = id;
}

void showSurface(int id) {
    Surface& s = surface(id);
    // Made current before focusControl is called, which is given a control number but no surface.
    currentId = id;
    if (!s.hwnd) return;
    ShowWindow(s.hwnd, SW_SHOW);
    // The zeros are ignored because of SWP_NOMOVE and SWP_NOSIZE; the call only changes the
    // window's place in the stacking order and shows it.
    SetWindowPos(s.hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    if (s.pendingFocus >= 0) {
        focusControl(s.pendingFocus);
        s.pendingFocus = -1;
    }
}

int currentSurface() {
    return currentId;
}
HWND surfaceWindow(int id) {
    return surface(id).hwnd;
}
int surfaceWidth(int id) {
    return surface(id).image.width();
}
int surfaceHeight(int id) {
    return surface(id).image.height();
}

std::uint32_t surfacePixel(int id, int x, int y) {
    Surface& s = surface(id);
    if (x < 0 || y < 0 || x >= s.image.width() || y >= s.image.height()) return 0;
    return s.image.row(y)[x] & 0xFFFFFF;
}

void moveTo(int x, int y) {
    current().x = x;
    current().y = y;
}

void setColour(int red, int green, int blue) {
    current().colour = RGB(red, green, blue);
}

void setFont(const std::string& face, int pixelHeight, int style) {
    Surface& s = current();
    s.fontFace = face;
    s.fontHeight = pixelHeight;
    s.fontStyle = style;
    // The old font can be deleted here because drawText and lineHeight put the DC's former font
    // back before they return.
    s.font.reset(makeFont(face, pixelHeight, style));
}

void setUpdate(bool on) {
    Surface& s = current();
    s.update = on;
    // Asks for the whole window to be painted at once, to bring in what present skipped while
    // updates were off.
    if (on && s.hwnd) RedrawWindow(s.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void fillRect(int x1, int y1, int x2, int y2) {
    Surface& s = current();
    // The corners may come in either order and both belong to the rectangle, while a RECT excludes
    // its right and bottom edges, hence the + 1. With x1 = 10 and x2 = 5, columns 5 to 10 are
    // filled: left 5, right 11.
    RECT r{std::max(0, std::min(x1, x2)), std::max(0, std::min(y1, y2)),
           std::min(s.image.width(), std::max(x1, x2) + 1),
           std::min(s.image.height(), std::max(y1, y2) + 1)};
    if (r.left >= r.right || r.top >= r.bottom) return;
    const COLORREF c = s.colour;
    // A COLORREF holds red in its low byte and the image holds blue there: RGB(255, 0, 0) is
    // 0x0000FF and becomes the pixel 0xFF0000.
    const std::uint32_t pixel = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    for (int y = r.top; y < r.bottom; ++y)
        std::fill(s.image.row(y) + r.left, s.image.row(y) + r.right, pixel);
    present(s, r);
}

void copyRect(int sourceId, int sx, int sy, int width, int height) {
    Surface& src = surface(sourceId);
    Surface& dst = current();
    // Clip to both images; what lies outside the source is left as it was.
    int dx = dst.x, dy = dst.y;
    // Cutting one side moves the other by as much. Source x -5, target x 10 and width 20 become 0,
    // 15 and 15.
    if (sx < 0) {
        dx -= sx;
        width += sx;
        sx = 0;
    }
    if (sy < 0) {
        dy -= sy;
        height += sy;
        sy = 0;
    }
    // The same the other way round: target x -3, source x 0 and width 10 become 0, 3 and 7.
    if (dx < 0) {
        sx -= dx;
        width += dx;
        dx = 0;
    }
    if (dy < 0) {
        sy -= dy;
        height += dy;
        dy = 0;
    }
    // By now no coordinate is negative; a start beyond an image's far edge makes the size
    // negative, and the next check ends the copy.
    width = std::min({width, src.image.width() - sx, dst.image.width() - dx});
    height = std::min({height, src.image.height() - sy, dst.image.height() - dy});
    if (width <= 0 || height <= 0) return;

    // The loop copies the same looks on every pass: a copy that leaves the
    // pixels as they were does not need to reach the screen again.
    bool changed = false;
    for (int row = 0; row < height; ++row) {
        std::uint32_t* to = dst.image.row(dy + row) + dx;
        const std::uint32_t* from = src.image.row(sy + row) + sx;
        if (std::memcmp(to, from, static_cast<std::size_t>(width) * 4) != 0) {
            // memmove, since source and target may be the same surface and a row may then overlap
            // itself.
            std::memmove(to, from, static_cast<std::size_t>(width) * 4);
            changed = true;
        }
    }
    if (changed) present(dst, RECT{dx, dy, dx + width, dy + height});
}

void drawText(const std::string& text) {
    Surface& s = current();
    if (text.empty()) return;
    HDC dc = s.image.dc();
    GdiFlush();
    // Without a font of its own the surface uses the system font. The object puts the DC's former
    // font back at the end of the function.
    SelectIn font(dc, s.font ? static_cast<HGDIOBJ>(s.font.get()) : GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, s.colour);
    TextOutA(dc, s.x, s.y, text.data(), static_cast<int>(text.size()));
    // GDI may still hold the text back in its batch; it must be in memory before fillRect,
    // copyRect or surfacePixel touch the pixels directly.
    GdiFlush();
    SIZE extent{};
    // Half the text height is added on the right: text 100 wide and 16 high at x 10 is presented
    // up to 118, or to the image's edge.
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &extent);
    // Italic and overhanging glyphs may reach a little further than the extent.
    RECT r{std::max(0, s.x), std::max(0, s.y),
           std::min(s.image.width(), s.x + static_cast<int>(extent.cx + extent.cy / 2)),
           std::min(s.image.height(), s.y + static_cast<int>(extent.cy))};
    if (r.left < r.right && r.top < r.bottom) present(s, r);
}

void setCaption(const std::string& text) {
    Surface& s = current();
    if (s.hwnd) SetWindowTextA(s.hwnd, text.c_str());
}

int lineHeight() {
    Surface& s = current();
    HDC dc = s.image.dc();
    SelectIn font(dc, s.font ? static_cast<HGDIOBJ>(s.font.get()) : GetStockObject(SYSTEM_FONT));
    SIZE extent{};
    // The extent's height belongs to the font, not to the character measured, so one blank is
    // enough.
    GetTextExtentPoint32A(dc, " ", 1, &extent);
    return extent.cy;
}

} // namespace kaeru::win
