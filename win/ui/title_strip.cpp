#include "win/ui/title_strip.h"

#include "win/runtime/platform.h"
#include "core/ui/close_button.h"
#include "win/ui/panel_controls.h"

namespace kaeru {

using namespace kaeru::win;

namespace {

// closePressed is the only state of the close button kept from pass to pass.
bool closePressed = false;

void drawStrip(AppState& state, int lookPair) {
    useSurface(surface::titleStrip);
    moveTo(0, 0);
    copyRect(surface::skinBuffer, state.skinCoords[lookPair * 2],
             state.skinCoords[lookPair * 2 + 1], state.layoutSizes[2], state.layoutSizes[3]);
    moveTo(state.stripPositions[0], state.stripPositions[1]);
    setFont(panelFontFace, 10, 0);
    setColour(state.whiteLevel, state.whiteLevel, state.whiteLevel);
    drawText(state.currentTitle());
}

void copyCloseLook(const AppState& state, CloseLook look) {
    const int pair = 2 + static_cast<int>(look); // normal 2, hover 3, pressed 4, inactive 5
    moveTo(0, 0);
    copyRect(surface::skinBuffer, state.skinCoords[pair * 2], state.skinCoords[pair * 2 + 1],
             state.layoutSizes[4], state.layoutSizes[5]);
}

bool pointerOnOurWindow(const AppState& state, POINT pointer) {
    const auto under = reinterpret_cast<WindowHandle>(WindowFromPoint(pointer));
    return under == state.windowHandles[surface::closeButton] ||
           under == state.windowHandles[surface::titleStrip];
}

} // namespace

void drawActiveStrip(AppState& state) {
    drawStrip(state, 0);
}

void drawInactiveStrip(AppState& state) {
    drawStrip(state, 1);
}

void drawStripForForeground(AppState& state) {
    if (isOwnWindow(state.foregroundWindow, state.windowHandles))
        drawActiveStrip(state);
    else
        drawInactiveStrip(state);
}

void pollCloseButton(AppState& state) {
    useSurface(surface::closeButton);
    RECT r{};
    GetWindowRect(surfaceWindow(surface::closeButton), &r);
    const int right = r.left + state.layoutSizes[4];
    const int bottom = r.top + state.layoutSizes[5];
    POINT pointer{};
    GetCursorPos(&pointer);

    CloseInput in{};
    in.overButton = insideCloseArea(r.left, r.top, right, bottom, pointer.x, pointer.y);
    in.buttonDown = state.keyStates[1] == 1;
    in.pressedBefore = closePressed;
    in.foregroundIsOurs = isOwnWindow(state.foregroundWindow, state.windowHandles);
    // Only a release needs to know what lies under the pointer.
    in.pointerOnOurWindow =
        in.overButton && !in.buttonDown && closePressed && pointerOnOurWindow(state, pointer);

    const CloseDecision d = decideClose(in);
    for (CloseLook look : d.looks)
        copyCloseLook(state, look);
    closePressed = d.pressed;
    if (d.endProgram) endProgram(0);
}

void setStatusTitle(AppState& state, const std::string& text) {
    useSurface(surface::mainWindow);
    setCaption(text);
    state.currentTitle() = text;
    drawStripForForeground(state);
}

} // namespace kaeru
