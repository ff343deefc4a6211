#include "win/ui/window_set.h"

#include "win/runtime/platform.h"
#include "core/ui/layout.h"
#include "win/ui/window_of.h"

namespace kaeru::win {

namespace {

struct SkinPicture {
    int sx, sy, width, height, dx, dy;
};

// Panel pictures: source in the skin, size, destination on the panel.
constexpr SkinPicture topPicture{69, 60, 134, 10, 10, 5};
constexpr SkinPicture middlePicture{69, 71, 168, 10, 10, 41};
constexpr SkinPicture dividerPicture{0, 93, 22, 20, 70, 54};

// The strip, the close button and the panel stay WS_POPUP windows and are only
// re-parented, never given WS_CHILD. This is deliberate: a child window can
// never be the foreground window, and the window move starts only while the
// strip is the foreground window (see the main loop). Giving them WS_CHILD
// would break dragging the program by its strip.
void reparent(const AppState& state, int child, int parent) {
    SetParent(windowOf(state, child), windowOf(state, parent));
}

WindowHandle handleOf(int id) {
    return reinterpret_cast<WindowHandle>(surfaceWindow(id));
}

void copyPicture(const SkinPicture& p) {
    moveTo(p.dx, p.dy);
    copyRect(surface::skinBuffer, p.sx, p.sy, p.width, p.height);
}

} // namespace

void createSkinBuffer(AppState& state) {
    createImage(surface::skinBuffer, 1, 1);
    state.windowHandles[surface::skinBuffer] = handleOf(surface::skinBuffer);
}

void loadSkinImage(std::vector<std::uint8_t> imageBytes) {
    setMemoryFile(imageBytes.data(), imageBytes.size());
    useSurface(surface::skinBuffer);
    const bool loaded = loadPicture("MEM:a.bmp", 0);
    setMemoryFile(nullptr, 0);
    if (!loaded) errorStop("loadPicture MEM:a.bmp");
}

void createWindowSet(AppState& state) {
    const auto& sizes = state.layoutSizes;
    const int width = sizes[layoutSize::mainWindowWidth];
    const int height = sizes[layoutSize::mainWindowHeight];
    const Point origin = centredWindowOrigin(GetSystemMetrics(SM_CXSCREEN),
                                             GetSystemMetrics(SM_CYSCREEN), width, height);
    createWindow(surface::mainWindow, origin.x, origin.y, width, height, 0);
    state.windowHandles[surface::mainWindow] = handleOf(surface::mainWindow);
    setCaption(state.currentTitle());

    const int stripHeight = sizes[layoutSize::stripHeight];
    createWindow(surface::titleStrip, 0, 0, sizes[layoutSize::stripWidth], stripHeight,
                 state.windowMode);
    state.windowHandles[surface::titleStrip] = handleOf(surface::titleStrip);
    setCaption("");
    reparent(state, surface::titleStrip, surface::mainWindow);

    createWindow(surface::closeButton, state.stripPositions[stripPosition::closeButtonX],
                 state.stripPositions[stripPosition::closeButtonY],
                 sizes[layoutSize::closeButtonWidth], sizes[layoutSize::closeButtonHeight],
                 state.windowMode);
    state.windowHandles[surface::closeButton] = handleOf(surface::closeButton);
    setCaption("");
    reparent(state, surface::closeButton, surface::titleStrip);

    // The panel fills the main window below the strip.
    const int panelHeight = height - stripHeight;
    createWindow(surface::panel, 0, stripHeight, width, panelHeight, state.windowMode);
    state.windowHandles[surface::panel] = handleOf(surface::panel);
    setCaption("");

    // A white panel with a one-pixel border on its left, right and bottom
    // edges; its top row, where the strip joins it, stays white.
    const auto& border = state.panelBorderColour;
    setColour(border[rgb::red], border[rgb::green], border[rgb::blue]);
    fillRect(0, 0, width, panelHeight);
    setColour(state.whiteLevel, state.whiteLevel, state.whiteLevel);
    fillRect(1, 0, width - 2, panelHeight - 2);
    setColour(state.blackLevel, state.blackLevel, state.blackLevel);
}

void showWindowSet(AppState& state) {
    copyPicture(topPicture);
    copyPicture(middlePicture);
    copyPicture(dividerPicture);
    // The footer picture, whose place in the skin skinCoords gives.
    moveTo(82, 95);
    copyRect(surface::skinBuffer, state.skinX(skinPiece::footer), state.skinY(skinPiece::footer),
             state.layoutSizes[layoutSize::footerWidth],
             state.layoutSizes[layoutSize::footerHeight]);

    reparent(state, surface::panel, surface::mainWindow);
    setUpdate(false);

    // Only the strip and close-button looks (rows 0-47) stay in the skin
    // buffer; the panel pictures live on in the panel's own image.
    useSurface(surface::skinBuffer);
    setColour(state.blackLevel, state.blackLevel, state.blackLevel);
    fillRect(0, 48, surfaceWidth(surface::skinBuffer) - 1, surfaceHeight(surface::skinBuffer) - 1);

    showSurface(surface::mainWindow);
    showSurface(surface::titleStrip);
    showSurface(surface::closeButton);
    showSurface(surface::panel);
    setUpdate(true);
}

} // namespace kaeru::win
