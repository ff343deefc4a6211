#pragma once
// The program-wide state: one flat record of named values shared by every
// subsystem. Window handles are kept as integers so the portable core can
// compare them without <windows.h>.

#include "core/app/message_table.h"
#include "core/app/text_lines.h"

#include <array>
#include <cstdint>
#include <string>

namespace kaeru {

using WindowHandle = std::intptr_t;

// Surface ids; windowHandles holds each surface's window by its id.
namespace surface {
constexpr int skinBuffer = 0;
constexpr int mainWindow = 1;
constexpr int titleStrip = 2;
constexpr int closeButton = 3;
constexpr int panel = 4;
} // namespace surface

// The panel's controls in creation order; controlHandles holds each one's
// window by its index.
namespace control {
constexpr int browseButton = 0;
constexpr int pathField = 1;
constexpr int extField = 2;
constexpr int changeButton = 3;
constexpr int sameFolderBox = 4;
} // namespace control

// titleText slots.
constexpr int currentTitleSlot = 1;
constexpr int baseTitleSlot = 3;

struct AppState {
    int whiteLevel = 0;
    int blackLevel = 0;
    std::array<int, 8> layoutSizes{};
    std::array<int, 14> skinCoords{};
    std::array<int, 4> stripPositions{};
    std::array<WindowHandle, 10> windowHandles{};
    std::array<int, 10> keyStates{};
    WindowHandle foregroundWindow = 0;
    WindowHandle lastForeground = 0;
    std::array<int, 10> loopPacer{};
    std::array<int, 3> panelBorderColour{};
    std::array<std::string, 10> titleText;
    MessageTable messageTable;
    int pushButtonState = 0;
    std::array<WindowHandle, 10> controlHandles{};
    int sameFolderAll = 0;
    std::string oldExt;
    int folderMode = 0;
    std::string pathText;
    std::string newExtText;
    int commaCode = 0;
    int questionCode = 0;
    int windowMode = 0;
    int progressCount = 0;
    // Text of the notice shown when the report file could not be written.
    std::string reportFailureText;
    // The decoded text resource by line, for the texts that have no entry in
    // the message table.
    TextLines resourceLines{std::string()};

    std::string& currentTitle() { return titleText[currentTitleSlot]; }
    std::string& baseTitle() { return titleText[baseTitleSlot]; }
};

// Step 2 of start-up: the fixed layout tables and loop values.
void setFixedState(AppState& state);

// Step 4 of start-up: titles, request state and the message table, taken from
// the decoded text resource. `programFolder` has no trailing backslash except
// at a drive root.
void setTextState(AppState& state, const std::string& decodedText,
                  const std::string& programFolder);

} // namespace kaeru
