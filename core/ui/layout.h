#pragma once
// Window placement and the rows of the panel, computed from real font sizes.

namespace kaeru {

struct Point {
    int x;
    int y;
};

// Centres a window on the screen with a division that truncates toward zero:
// a screen narrower than the window gives a negative x, kept as it is.
Point centredWindowOrigin(int screenWidth, int screenHeight, int width, int height);

// Where the panel's five controls go for fonts whose line heights are
// `line10` (the 10-pixel font) and `line12` (the 12-pixel font).
struct PanelRows {
    int firstRow;  // browse button and path field
    int secondRow; // extension field and change button
    int boxRow;    // same-folder checkbox
};
PanelRows panelRows(int line10, int line12);

} // namespace kaeru
