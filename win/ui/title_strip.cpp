/*
 * Draws the title strip and the close button by copying pieces of the skin, and follows a press of
 * the left button on the close area to its release. The press lives in state.closePressed: a press
 * message can set it, pollCloseButton passes it to decideClose and stores the outcome, and
 * takeCloseClickDuringRun clears it while a run works. Drawing goes to the current surface, so
 * useSurface has to come first.
 */
#include "win/ui/title_strip.h"

#include "core/ui/close_button.h"
#include "core/ui/skin_layout.h"
#include "win/runtime/platform.h"
#include "win/ui/panel_controls.h"
#include "win/ui/window_ids.h"

namespace kaeru::win {

namespace {

void drawStrip(const AppState& state, skin::Spot look) {
    useSurface(surface::titleStrip);
    moveTo(0, 0);
    // The copied background also wipes the previous title, so it has to come before the text.
    copyRect(surface::skinBuffer, look.x, look.y, skin::strip.width, skin::strip.height);
    moveTo(skin::titleText.x, skin::titleText.y);
    setFont(state.texts[text::panelFontFace], 10, 0);
    setColour(skin::whiteLevel, skin::whiteLevel, skin::whiteLevel);
    drawText(state.title);
}

skin::Spot skinPieceOf(CloseLook look) {
    switch (look) {
    case CloseLook::hover:
        return skin::closeHover;
    case CloseLook::pressed:
        return skin::closePressed;
    case CloseLook::inactive:
        return skin::closeInactive;
    case CloseLook::normal:
        break;
    }
    return skin::closeNormal;
}

// Draws on whichever surface is current; pollCloseButton selects the close button's beforehand.
void copyCloseLook(CloseLook look) {
    const skin::Spot piece = skinPieceOf(look);
    moveTo(0, 0);
    copyRect(surface::skinBuffer, piece.x, piece.y, skin::closeButton.width,
             skin::closeButton.height);
}

// The area test is geometry alone; this one fails when another window covers the button at that
// point.
bool pointerOnOurWindow(POINT pointer) {
    const HWND under = WindowFromPoint(pointer);
    return under == surfaceWindow(surface::closeButton) ||
           under == surfaceWindow(surface::titleStrip);
}

bool pointerInCloseArea(POINT p) {
    RECT r{};
    GetWindowRect(surfaceWindow(surface::closeButton), &r);
    const int right = r.left + skin::closeButton.width;
    const int bottom = r.top + skin::closeButton.height;
    return insideCloseArea(r.left, r.top, right, bottom, p.x, p.y);
}

WindowHandle handleOf(int surfaceId) {
    return reinterpret_cast<WindowHandle>(surfaceWindow(surfaceId));
}

// Goes by the foreground window sampled for the pass, not by a new query.
bool foregroundIsOurs(const AppState& state) {
    return isOwnWindow(state.pass.foregroundWindow,
                       {handleOf(surface::mainWindow), handleOf(surface::titleStrip),
                        handleOf(surface::closeButton), handleOf(surface::panel)});
}

} // namespace

void drawStripForForeground(AppState& state) {
    drawStrip(state, foregroundIsOurs(state) ? skin::activeStrip : skin::inactiveStrip);
}

void takeCloseAreaPress(AppState& state) {
    const DWORD at = GetMessagePos();
    // The position packs two signed 16-bit halves. On a monitor left of the primary one, x = -5
    // arrives as 65531, and the cast to short turns it back into -5.
    const POINT p{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    if (pointerInCloseArea(p)) state.closePressed = true;
}

void pollCloseButton(AppState& state) {
    useSurface(surface::closeButton);
    POINT pointer{};
    GetCursorPos(&pointer);

    CloseInput in{};
    in.overButton = pointerInCloseArea(pointer);
    // The button state of the thread's own input, as far as the pauses have
    // taken it from the queue, counts as well: after a press message its
    // sampled state may still read up for a while (Wine keeps a released
    // state for up to 50 ms), which would read as the release.
    in.buttonDown = state.pass.leftButtonDown || (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    in.pressedBefore = state.closePressed;
    in.foregroundIsOurs = foregroundIsOurs(state);
    // Only a release needs to know what lies under the pointer.
    in.pointerOnOurWindow =
        in.overButton && !in.buttonDown && state.closePressed && pointerOnOurWindow(pointer);

    const CloseDecision d = decideClose(in);
    // One decision can carry several looks; each is drawn over the one before, so the last stays
    // visible.
    for (CloseLook look : d.looks)
        copyCloseLook(look);
    state.closePressed = d.pressed;
    if (d.endProgram) endProgram(0);
}

bool takeCloseClickDuringRun(AppState& state) {
    if (!state.closePressed) return false;
    const bool held =
        (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 || (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    // While either reading still says down, the press is kept for a later call.
    if (held) return false;
    state.closePressed = false;
    POINT pointer{};
    GetCursorPos(&pointer);
    return pointerInCloseArea(pointer) && pointerOnOurWindow(pointer);
}

void setStatusTitle(AppState& state, const std::string& text) {
    useSurface(surface::mainWindow);
    setCaption(text);
    // Stored before the redraw, because drawStrip takes its text from state.title.
    state.title = text;
    drawStripForForeground(state);
}

} // namespace kaeru::win
