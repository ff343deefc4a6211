#include "win/ui/panel_controls.h"

#include "win/runtime/platform.h"
#include "core/intake/field_paths.h"
#include "core/ui/layout.h"

namespace kaeru::win {

namespace {

void giveLatchingStyle(HWND button) {
    SetWindowLongW(button, GWL_STYLE, latchingButtonStyle);
}

} // namespace

void createPanelControls(AppState& state) {
    // The rows follow the real line heights of the two fonts, so the layout
    // holds wherever the face has other metrics than its nominal size.
    setFont(state.texts[text::panelFontFace], 12, 0);
    const int line12 = lineHeight();
    setFont(state.texts[text::panelFontFace], 10, 0);
    const int line10 = lineHeight();
    const PanelRows rows = panelRows(line10, line12);

    // Everything starts 10 pixels in from the panel's left edge; the path field
    // follows the 20-pixel browse button after a 5-pixel gap, and the change
    // button sits right of the divider picture (x 70-91) beside the
    // extension field.
    setDefaultControlSize(20, 20);
    moveTo(10, rows.firstRow);
    // The latching buttons bind no value: the loop reads their check state.
    const int browse = createCheckbox(state.texts[text::browseCaption], nullptr);
    giveLatchingStyle(controlHandle(browse));

    if (state.pathText.empty()) state.pathText = state.texts[text::pathPrompt];

    setFont(state.texts[text::panelFontFace], 12, 0);
    moveTo(35, rows.firstRow);
    // A selection of many paths is typed or pasted as one text: the path
    // field takes as much as the control can hold (0).
    const int path = createField(&state.pathText, 235, 20, 0);
    setFieldHint(path, state.texts[text::pathPrompt]);
    // Paths copied one a line are a selection. Pasted names the program
    // cannot hold are told by name at the next pass, as for a drop.
    setFieldLinesPaste(path, pastedLinesText, &state.intake.refusedNames);

    moveTo(10, rows.secondRow);
    const int ext = createField(&state.newExtText, 60, 20, 255);

    setFont(state.texts[text::panelFontFace], 10, 0);
    setDefaultControlSize(115, 20);
    moveTo(92, rows.secondRow);
    const int change = createCheckbox(state.texts[text::changeCaption], nullptr);
    giveLatchingStyle(controlHandle(change));
    // Enter in either field asks for the change, as a click on the button.
    setEnterButton(change);

    moveTo(10, rows.boxRow);
    setDefaultControlSize(260, 16);
    createCheckbox(state.texts[text::sameFolderCaption], &state.sameFolderAll);

    focusControl(ext);
}

} // namespace kaeru::win
