#include "core/ui/layout.h"

#include "core/ui/skin_layout.h"

namespace kaeru {

Point centredWindowOrigin(int screenWidth, int screenHeight, int width, int height) {
    // C++ integer division truncates toward zero, as the placement requires.
    return {(screenWidth - width) / 2, (screenHeight - height) / 2};
}

// The rows as the panel's drawing position reaches them: each control moves it
// down by its height, each empty line by the current font's line height. The
// empty lines are where the skin's top and middle pictures go (y 5-14 and
// 41-50 with the nominal line heights), so the gaps around them are fixed and
// only the line heights can move the rows.
PanelRows panelRows(int line10, int line12) {
    constexpr int rowHeight = 20; // the buttons and fields of both rows
    // The first line starts 21 pixels below the main window's top, which is
    // 4 pixels into the panel.
    int y = 21 - skin::strip.height; // the title strip above the panel
    y += line10;                     // empty line in the 10-pixel font: the top picture
    const int firstRow = y + 4;
    y = firstRow + rowHeight; // browse button and path field
    y += 3;
    y += line12; // empty line in the 12-pixel font: the middle picture
    const int secondRow = y + 3;
    y = secondRow + rowHeight; // extension field and change button
    const int boxRow = y + 3;  // same-folder checkbox
    return {firstRow, secondRow, boxRow};
}

} // namespace kaeru
