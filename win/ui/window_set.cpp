#include "win/ui/window_set.h"

#include "win/runtime/platform.h"
#include "core/ui/layout.h"

namespace kaeru {

using namespace kaeru::win;

namespace {

struct SkinPicture {
    int sx, sy, width, height, dx, dy;
};

// Panel pictures: source in the skin, size, destination on the panel.
constexpr SkinPicture topPicture{69, 60, 134, 10, 10, 5};
constexpr SkinPicture middlePicture{69, 71, 168, 10, 10, 41};
constexpr SkinPicture dividerPicture{0, 93, 22, 20, 70, 54};

void reparent(const AppState& state, int child, int parent) {
    SetParent(reinterpret_cast<HWND>(state.windowHandles[child]),
              reinterpret_cast<HWND>(state.windowHandles[parent]));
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
    createImage(surface::skinBuffer, 1, 1, state.windowMode);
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
    const int width = state.layoutSizes[0], height = state.layoutSizes[1];
    const Point origin = centredWindowOrigin(GetSystemMetrics(SM_CXSCREEN),
                                             GetSystemMetrics(SM_CYSCREEN), width, height);
    createWindow(surface::mainWindow, origin.x, origin.y, width, height, 0);
    state.windowHandles[surface::mainWindow] = handleOf(surface::mainWindow);
    setCaption(state.currentTitle());

    createWindow(surface::titleStrip, 0, 0, state.layoutSizes[2], state.layoutSizes[3],
                 state.windowMode);
    state.windowHandles[surface::titleStrip] = handleOf(surface::titleStrip);
    setCaption("");

    reparent(state, surface::titleStrip, surface::mainWindow);
    createWindow(surface::closeButton, state.stripPositions[2], state.stripPositions[3],
                 state.layoutSizes[4], state.layoutSizes[5], state.windowMode);
    state.windowHandles[surface::closeButton] = handleOf(surface::closeButton);
    setCaption("");

    reparent(state, surface::closeButton, surface::titleStrip);
    createWindow(surface::panel, 0, state.layoutSizes[3], width, height - state.layoutSizes[3],
                 state.windowMode);
    state.windowHandles[surface::panel] = handleOf(surface::panel);
    setCaption("");

    const auto& border = state.panelBorderColour;
    setColour(border[0], border[1], border[2]);
    fillRect(0, 0, 280, 108);
    setColour(state.whiteLevel, state.whiteLevel, state.whiteLevel);
    fillRect(1, 0, 278, 106);
    setColour(state.blackLevel, state.blackLevel, state.blackLevel);
}

void showWindowSet(AppState& state) {
    copyPicture(topPicture);
    copyPicture(middlePicture);
    copyPicture(dividerPicture);
    moveTo(82, 95);
    copyRect(surface::skinBuffer, state.skinCoords[12], state.skinCoords[13], state.layoutSizes[6],
             state.layoutSizes[7]);

    reparent(state, surface::panel, surface::mainWindow);
    setUpdate(false);

    // Only the strip and close-button looks stay in the skin buffer; the panel
    // pictures live on in the panel's own image.
    useSurface(surface::skinBuffer);
    setColour(state.blackLevel, state.blackLevel, state.blackLevel);
    fillRect(0, 48, surfaceWidth(surface::skinBuffer) - 1, surfaceHeight(surface::skinBuffer) - 1);

    showSurface(surface::mainWindow);
    showSurface(surface::titleStrip);
    showSurface(surface::closeButton);
    showSurface(surface::panel);
    setUpdate(true);
}

} // namespace kaeru
