#include "core/app/app_state.h"

#include "core/app/texts.h"

#include "core/app/text_lines.h"
#include "core/ui/window_options.h"

namespace kaeru {

void setFixedState(AppState& state) {
    state.blackLevel = 0;
    state.whiteLevel = 255;
    state.layoutSizes = {280, 125, // main window
                         280, 17,  // title strip, across the main window's top
                         12,  12,  // close button
                         115, 10}; // footer picture
    // The skin stacks the two strip looks at the top, the four close-button
    // looks side by side below them, and the footer picture below those.
    state.skinCoords = {0, 0,  0,  18,                 // strip: active, inactive
                        0, 36, 12, 36, 24, 36, 36, 36, // close: normal, hover, pressed, inactive
                        0, 49};                        // footer
    // The title text 3 pixels in from the strip's corner; the close button
    // 3 pixels in from its right end (280 - 3 - 12 = 265).
    state.stripPositions = {3, 3, 265, 3};
    state.windowHandles = {};
    state.keyStates = {};
    state.loopPacer = {};
    state.titleText = {};
    state.foregroundWindow = -1;
    state.lastForeground = -1;
    // Every 60th pass pauses for 10 ms and lets the queued window events through.
    state.loopPacer[pacer::period] = 60;
    state.loopPacer[pacer::passCount] = 0;
    state.panelBorderColour = {107, 118, 119};
}

void setTextState(AppState& state, const std::string& decodedText,
                  const std::string& programFolder) {
    TextLines lines(decodedText);
    state.currentTitle() = lines.line(text::programTitle);
    state.baseTitle() = lines.line(text::programTitle);

    state.pushButtonState = 0;
    state.controlHandles = {};
    state.sameFolderAll = 0;
    state.pathText.clear();
    state.newExtText.clear();
    state.commaCode = ',';

    state.messageTable = buildMessageTable(lines, programFolder);
    state.programFolder = programFolder;
    state.reportFailureText = lines.line(text::reportNotWritten);
    state.resourceLines = lines;

    state.questionCode = '?';
    // The strip, the close button and the panel start hidden, as tool windows
    // with no frame and no task-bar button.
    state.windowMode = windowOption::hidden | windowOption::toolWindow;
}

} // namespace kaeru
