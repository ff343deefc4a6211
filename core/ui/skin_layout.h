#pragma once
// The window set's fixed sizes, where each look sits in the skin picture, and
// the grey levels and colours the window code draws with.

namespace kaeru::skin {

struct Size {
    int width;
    int height;
};

// A point: a top-left corner in the skin, or a place inside a window.
struct Spot {
    int x;
    int y;
};

struct Colour {
    int red;
    int green;
    int blue;
};

constexpr Size mainWindow{280, 125};
constexpr Size strip{280, 17}; // the title strip, across the main window's top
constexpr Size closeButton{12, 12};
constexpr Size footer{115, 10}; // the footer picture of the panel

// The skin stacks the two strip looks at the top, the four close-button looks
// side by side below them, and the footer picture below those.
constexpr Spot activeStrip{0, 0};
constexpr Spot inactiveStrip{0, 18};
constexpr Spot closeNormal{0, 36};
constexpr Spot closeHover{12, 36};
constexpr Spot closePressed{24, 36};
constexpr Spot closeInactive{36, 36}; // while another program is in the foreground
constexpr Spot footerPiece{0, 49};

// Inside the strip: the title text 3 pixels in from its corner, the close
// button 3 pixels in from its right end.
constexpr Spot titleText{3, 3};
constexpr Spot closeButtonPlace{strip.width - 3 - closeButton.width, 3};

// The grey level drawn as white (strip text, panel inside) and as black (the
// panel's pen, the cleared skin).
constexpr int whiteLevel = 255;
constexpr int blackLevel = 0;
constexpr Colour panelBorder{107, 118, 119};

} // namespace kaeru::skin
