// Drawing on the current surface: its backing image first, then its window.

#include "win/runtime/platform.h"
#include "win/runtime/wide_text.h"
#include "win/runtime/surfaces.h"

#include <algorithm>
#include <cstring>

namespace kaeru::win {

// With updates off, drawing stays in the image alone until setUpdate(true) repaints the window.
void present(Surface& s, const RECT& area) {
    if (!s.hwnd || !s.update) return;
    WindowDc dc(s.hwnd);
    BitBlt(dc.get(), area.left, area.top, area.right - area.left, area.bottom - area.top,
           s.image.dc(), area.left, area.top, SRCCOPY);
}

void moveTo(int x, int y) {
    current().x = x;
    current().y = y;
}

void setColour(int red, int green, int blue) {
    current().colour = RGB(red, green, blue);
}

void setUpdate(bool on) {
    Surface& s = current();
    s.update = on;
    if (on && s.hwnd) RedrawWindow(s.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Both corners are included and may come in either order: 5,5 to 2,2 fills columns and rows 2 to
// 5, sixteen pixels. The + 1 is there because a RECT excludes its right and bottom edges.
void fillRect(int x1, int y1, int x2, int y2) {
    Surface& s = current();
    RECT r{std::max(0, std::min(x1, x2)), std::max(0, std::min(y1, y2)),
           std::min(s.image.width(), std::max(x1, x2) + 1),
           std::min(s.image.height(), std::max(y1, y2) + 1)};
    if (r.left >= r.right || r.top >= r.bottom) return;
    const COLORREF c = s.colour;
    // A COLORREF keeps red in its lowest byte, the image keeps blue there: RGB(255, 0, 0) is
    // 0x0000FF and is stored as 0xFF0000.
    const std::uint32_t pixel = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    for (int y = r.top; y < r.bottom; ++y)
        std::fill(s.image.row(y) + r.left, s.image.row(y) + r.right, pixel);
    present(s, r);
}

// Copies to the current surface's position, which itself does not move.
void copyRect(int sourceId, int sx, int sy, int width, int height) {
    Surface& src = surface(sourceId);
    Surface& dst = current();
    // Clip to both images; what lies outside the source is left as it was.
    int dx = dst.x, dy = dst.y;
    // With sx = -3 and width 10, the target shifts right by 3, the width drops to 7 and sx becomes
    // 0.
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
    // The same cut from the other side: dx = -4 skips four source columns and narrows the copy by
    // four.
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
    // A start beyond either image gives a negative size here, which the next check turns away.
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
            std::memmove(to, from, static_cast<std::size_t>(width) * 4);
            changed = true;
        }
    }
    // One changed row is enough to present the whole clipped rectangle.
    if (changed) present(dst, RECT{dx, dy, dx + width, dy + height});
}

void drawText(const std::string& text) {
    Surface& s = current();
    if (text.empty()) return;
    HDC dc = s.image.dc();
    GdiFlush();
    SelectIn font(dc, s.font ? static_cast<HGDIOBJ>(s.font.get()) : GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, s.colour);
    const std::wstring wide = wideOf(text);
    TextOutW(dc, s.x, s.y, wide.data(), static_cast<int>(wide.size()));
    GdiFlush();
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.data(), static_cast<int>(wide.size()), &extent);
    // Italic and overhanging glyphs may reach a little further than the extent.
    RECT r{std::max(0, s.x), std::max(0, s.y),
           std::min(s.image.width(), s.x + static_cast<int>(extent.cx + extent.cy / 2)),
           std::min(s.image.height(), s.y + static_cast<int>(extent.cy))};
    if (r.left < r.right && r.top < r.bottom) present(s, r);
}

void setCaption(const std::string& text) {
    Surface& s = current();
    if (s.hwnd) SetWindowTextW(s.hwnd, wideOf(text).c_str());
}

} // namespace kaeru::win
