#include "win/ui/panel_controls.h"

#include "win/runtime/platform.h"
#include "core/engine/selection.h"
#include "core/ui/layout.h"

namespace kaeru::win {

const char panelFontFace[] = "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";

namespace {

void giveLatchingStyle(HWND button) {
    SetWindowLongA(button, GWL_STYLE, latchingButtonStyle);
}

WindowHandle handleOfControl(int index) {
    return reinterpret_cast<WindowHandle>(controlHandle(index));
}

} // namespace

void createPanelControls(AppState& state) {
    // The rows follow the real line heights of the two fonts, so the layout
    // holds wherever the face has other metrics than its nominal size.
    setFont(panelFontFace, 12, 0);
    const int line12 = lineHeight();
    setFont(panelFontFace, 10, 0);
    const int line10 = lineHeight();
    const PanelRows rows = panelRows(line10, line12);

    // Everything starts 10 pixels in from the panel's left edge; the path field
    // follows the 20-pixel browse button after a 5-pixel gap, and the change
    // button sits right of the divider picture (x 70-91) beside the
    // extension field.
    setDefaultControlSize(20, 20);
    moveTo(10, rows.firstRow);
    const int browse =
        createCheckbox(state.messageTable[msg::browseCaption], &state.pushButtonState);
    state.controlHandles[browse] = handleOfControl(browse);
    giveLatchingStyle(controlHandle(browse));

    if (state.pathText.empty()) state.pathText = state.messageTable[msg::pathPrompt];

    setFont(panelFontFace, 12, 0);
    moveTo(35, rows.firstRow);
    // A selection of many paths is typed or pasted as one text: the path
    // field takes as much as the control can hold (0).
    const int path = createField(&state.pathText, 235, 20, 0);
    state.controlHandles[path] = handleOfControl(path);
    setFieldHint(path, state.messageTable[msg::pathPrompt]);
    // Paths copied one a line are a selection.
    setFieldLinesPaste(path, pastedLinesText);

    moveTo(10, rows.secondRow);
    const int ext = createField(&state.newExtText, 60, 20, 255);
    state.controlHandles[ext] = handleOfControl(ext);

    setFont(panelFontFace, 10, 0);
    setDefaultControlSize(115, 20);
    moveTo(92, rows.secondRow);
    const int change =
        createCheckbox(state.messageTable[msg::changeCaption], &state.pushButtonState);
    state.controlHandles[change] = handleOfControl(change);
    giveLatchingStyle(controlHandle(change));
    // Enter in either field asks for the change, as a click on the button.
    setEnterButton(change);

    moveTo(10, rows.boxRow);
    setDefaultControlSize(260, 16);
    const int box =
        createCheckbox(state.messageTable[msg::sameFolderCaption], &state.sameFolderAll);
    state.controlHandles[box] = handleOfControl(box);

    focusControl(ext);
}

} // namespace kaeru::win
