#include "core/ui/layout.h"

namespace kaeru {

Point centredWindowOrigin(int screenWidth, int screenHeight, int width, int height) {
    // C++ integer division truncates toward zero, as the placement requires.
    return {(screenWidth - width) / 2, (screenHeight - height) / 2};
}

// The rows as the panel's drawing position reaches them: each control moves it
// down by its height, each empty line by the current font's line height.
PanelRows panelRows(int line10, int line12) {
    const int stripHeight = 17;
    int y = 0 + 21 - stripHeight; // 4
    y += line10;                  // empty line in the 10-pixel font
    const int firstRow = y + 4;
    y = firstRow + 20; // browse button / path field
    y += 3;
    y += line12; // empty line in the 12-pixel font
    const int secondRow = y + 3;
    y = secondRow + 20; // extension field / change button
    const int boxRow = y + 5 - 2;
    return {firstRow, secondRow, boxRow};
}

} // namespace kaeru
