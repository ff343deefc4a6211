#include "win/ui/window_set.h"

#include "core/ui/layout.h"
#include "core/ui/skin_layout.h"
#include "win/runtime/platform.h"
#include "win/ui/window_ids.h"

namespace kaeru::win {

namespace {

struct SkinPicture {
    int sx, sy, width, height, dx, dy;
};

// Panel pictures: source in the skin, size, destination on the panel.
constexpr SkinPicture topPicture{69, 60, 134, 10, 10, 5};
constexpr SkinPicture middlePicture{69, 71, 168, 10, 10, 41};
constexpr SkinPicture dividerPicture{0, 93, 22, 20, 70, 54};

// The strip, the close button and the panel start hidden, as tool windows
// with no frame and no task-bar button.
constexpr int partOption = windowOption::hidden | windowOption::toolWindow;

void setGrey(int level) {
    setColour(level, level, level);
}

// The strip, the close button and the panel stay WS_POPUP windows and are only
// re-parented, never given WS_CHILD. This is deliberate: a child window can
// never be the foreground window, and the window move starts only while the
// strip is the foreground window (see the main loop). Giving them WS_CHILD
// would break dragging the program by its strip.
void reparent(int child, int parent) {
    SetParent(surfaceWindow(child), surfaceWindow(parent));
}

void copyPicture(const SkinPicture& p) {
    moveTo(p.dx, p.dy);
    copyRect(surface::skinBuffer, p.sx, p.sy, p.width, p.height);
}

} // namespace

void createSkinBuffer() {
    createImage(surface::skinBuffer, 1, 1);
}

void loadSkinImage(std::vector<std::uint8_t> imageBytes) {
    setMemoryFile(imageBytes.data(), imageBytes.size());
    useSurface(surface::skinBuffer);
    const bool loaded = loadPicture("MEM:a.bmp", 0);
    setMemoryFile(nullptr, 0);
    if (!loaded) errorStop("loadPicture MEM:a.bmp");
}

void createWindowSet(const std::string& title) {
    const int width = skin::mainWindow.width;
    const int height = skin::mainWindow.height;
    const Point origin = centredWindowOrigin(GetSystemMetrics(SM_CXSCREEN),
                                             GetSystemMetrics(SM_CYSCREEN), width, height);
    createWindow(surface::mainWindow, origin.x, origin.y, width, height, 0);
    setCaption(title);

    const int stripHeight = skin::strip.height;
    createWindow(surface::titleStrip, 0, 0, skin::strip.width, stripHeight, partOption);
    setCaption("");
    reparent(surface::titleStrip, surface::mainWindow);

    createWindow(surface::closeButton, skin::closeButtonPlace.x, skin::closeButtonPlace.y,
                 skin::closeButton.width, skin::closeButton.height, partOption);
    setCaption("");
    reparent(surface::closeButton, surface::titleStrip);

    // The panel fills the main window below the strip.
    const int panelHeight = height - stripHeight;
    createWindow(surface::panel, 0, stripHeight, width, panelHeight, partOption);
    setCaption("");

    // A white panel with a one-pixel border on its left, right and bottom
    // edges; its top row, where the strip joins it, stays white.
    setColour(skin::panelBorder.red, skin::panelBorder.green, skin::panelBorder.blue);
    fillRect(0, 0, width, panelHeight);
    setGrey(skin::whiteLevel);
    fillRect(1, 0, width - 2, panelHeight - 2);
    setGrey(skin::blackLevel);
}

void showWindowSet() {
    copyPicture(topPicture);
    copyPicture(middlePicture);
    copyPicture(dividerPicture);
    moveTo(82, 95);
    copyRect(surface::skinBuffer, skin::footerPiece.x, skin::footerPiece.y, skin::footer.width,
             skin::footer.height);

    reparent(surface::panel, surface::mainWindow);
    setUpdate(false);

    // Only the strip and close-button looks (rows 0-47) stay in the skin
    // buffer; the panel pictures live on in the panel's own image.
    useSurface(surface::skinBuffer);
    setGrey(skin::blackLevel);
    fillRect(0, 48, surfaceWidth(surface::skinBuffer) - 1, surfaceHeight(surface::skinBuffer) - 1);

    showSurface(surface::mainWindow);
    showSurface(surface::titleStrip);
    showSurface(surface::closeButton);
    showSurface(surface::panel);
    setUpdate(true);
}

} // namespace kaeru::win
