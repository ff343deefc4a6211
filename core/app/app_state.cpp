#include "core/app/app_state.h"

#include "core/app/text_lines.h"

namespace kaeru {

void setFixedState(AppState& state) {
    state.blackLevel = 0;
    state.whiteLevel = 255;
    state.layoutSizes = {280, 125, 280, 17, 12, 12, 115, 10};
    state.skinCoords = {0, 0, 0, 18, 0, 36, 12, 36, 24, 36, 36, 36, 0, 49};
    state.stripPositions = {3, 3, 265, 3};
    state.windowHandles = {};
    state.keyStates = {};
    state.loopPacer = {};
    state.titleText = {};
    state.foregroundWindow = -1;
    state.lastForeground = -1;
    state.loopPacer[0] = 60;
    state.loopPacer[1] = 0;
    state.panelBorderColour = {107, 118, 119};
}

void setTextState(AppState& state, const std::string& decodedText,
                  const std::string& programFolder) {
    TextLines lines(decodedText);
    state.currentTitle() = lines.line(0);
    state.baseTitle() = lines.line(0);

    state.pushButtonState = 0;
    state.controlHandles = {};
    state.sameFolderAll = 0;
    state.oldExt.clear();
    state.folderMode = 0;
    state.pathText.clear();
    state.newExtText.clear();
    state.commaCode = 44;

    state.messageTable = buildMessageTable(lines, programFolder);
    state.reportFailureText = lines.line(reportFailureLine);
    state.resourceLines = lines;

    state.questionCode = 63;
    state.windowMode = 6;
}

} // namespace kaeru
