#include "win/ui/title_strip.h"

#include "win/runtime/platform.h"
#include "core/ui/close_button.h"
#include "win/ui/panel_controls.h"

namespace kaeru::win {

namespace {

void drawStrip(AppState& state, std::size_t look) {
    useSurface(surface::titleStrip);
    moveTo(0, 0);
    copyRect(surface::skinBuffer, state.skinX(look), state.skinY(look),
             state.layoutSizes[layoutSize::stripWidth], state.layoutSizes[layoutSize::stripHeight]);
    moveTo(state.stripPositions[stripPosition::textX], state.stripPositions[stripPosition::textY]);
    setFont(panelFontFace, 10, 0);
    setColour(state.whiteLevel, state.whiteLevel, state.whiteLevel);
    drawText(state.currentTitle());
}

std::size_t skinPieceOf(CloseLook look) {
    switch (look) {
    case CloseLook::hover:
        return skinPiece::closeHover;
    case CloseLook::pressed:
        return skinPiece::closePressed;
    case CloseLook::inactive:
        return skinPiece::closeInactive;
    case CloseLook::normal:
        break;
    }
    return skinPiece::closeNormal;
}

void copyCloseLook(const AppState& state, CloseLook look) {
    const std::size_t piece = skinPieceOf(look);
    moveTo(0, 0);
    copyRect(surface::skinBuffer, state.skinX(piece), state.skinY(piece),
             state.layoutSizes[layoutSize::closeButtonWidth],
             state.layoutSizes[layoutSize::closeButtonHeight]);
}

bool pointerOnOurWindow(const AppState& state, POINT pointer) {
    const auto under = reinterpret_cast<WindowHandle>(WindowFromPoint(pointer));
    return under == state.windowHandles[surface::closeButton] ||
           under == state.windowHandles[surface::titleStrip];
}

bool pointerInCloseArea(const AppState& state, POINT p) {
    RECT r{};
    GetWindowRect(surfaceWindow(surface::closeButton), &r);
    const int right = r.left + state.layoutSizes[layoutSize::closeButtonWidth];
    const int bottom = r.top + state.layoutSizes[layoutSize::closeButtonHeight];
    return insideCloseArea(r.left, r.top, right, bottom, p.x, p.y);
}

} // namespace

void drawActiveStrip(AppState& state) {
    drawStrip(state, skinPiece::activeStrip);
}

void drawInactiveStrip(AppState& state) {
    drawStrip(state, skinPiece::inactiveStrip);
}

void drawStripForForeground(AppState& state) {
    if (isOwnWindow(state.foregroundWindow, state.windowHandles))
        drawActiveStrip(state);
    else
        drawInactiveStrip(state);
}

void takeCloseAreaPress(AppState& state) {
    const DWORD at = GetMessagePos();
    const POINT p{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    if (pointerInCloseArea(state, p)) state.closePressed = true;
}

void pollCloseButton(AppState& state) {
    useSurface(surface::closeButton);
    POINT pointer{};
    GetCursorPos(&pointer);

    CloseInput in{};
    in.overButton = pointerInCloseArea(state, pointer);
    // The button state of the thread's own input, as far as the pauses have
    // taken it from the queue, counts as well: after a press message its
    // sampled state may still read up for a while (Wine keeps a released
    // state for up to 50 ms), which would read as the release.
    in.buttonDown =
        state.keyStates[keyState::leftButton] == 1 || (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    in.pressedBefore = state.closePressed;
    in.foregroundIsOurs = isOwnWindow(state.foregroundWindow, state.windowHandles);
    // Only a release needs to know what lies under the pointer.
    in.pointerOnOurWindow =
        in.overButton && !in.buttonDown && state.closePressed && pointerOnOurWindow(state, pointer);

    const CloseDecision d = decideClose(in);
    for (CloseLook look : d.looks)
        copyCloseLook(state, look);
    state.closePressed = d.pressed;
    if (d.endProgram) endProgram(0);
}

void setStatusTitle(AppState& state, const std::string& text) {
    useSurface(surface::mainWindow);
    setCaption(text);
    state.currentTitle() = text;
    drawStripForForeground(state);
}

} // namespace kaeru::win
