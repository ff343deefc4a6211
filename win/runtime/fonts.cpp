// Fonts of the surfaces and their controls, and the height of a line.

#include "win/runtime/platform.h"
#include "win/runtime/surfaces.h"
#include "win/runtime/wide_text.h"

namespace kaeru::win {

// The Japanese character set steers the choice of a face only where the
// named one is missing, towards one that holds the program's texts; the
// characters a face lacks (Hangul, simplified Han, emoji) come from the
// fonts the system links to it, whichever set is asked for.
HFONT makeFont(const std::string& face, int pixelHeight, int style) {
    return CreateFontW(-pixelHeight, 0, 0, 0, (style & 1) ? FW_BOLD : FW_NORMAL, (style & 2) != 0,
                       (style & 4) != 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       wideOf(face).c_str());
}

void setFont(const std::string& face, int pixelHeight, int style) {
    Surface& s = current();
    s.fontFace = face;
    s.fontHeight = pixelHeight;
    s.fontStyle = style;
    s.font.reset(makeFont(face, pixelHeight, style));
}

int lineHeight() {
    Surface& s = current();
    HDC dc = s.image.dc();
    SelectIn font(dc, s.font ? static_cast<HGDIOBJ>(s.font.get()) : GetStockObject(SYSTEM_FONT));
    SIZE extent{};
    GetTextExtentPoint32W(dc, L" ", 1, &extent);
    return extent.cy;
}

} // namespace kaeru::win
