#pragma once
// The program-wide state: one flat record of named values shared by every
// subsystem. Window handles are kept as integers so the portable core can
// compare them without <windows.h>.

#include "core/app/message_table.h"
#include "core/app/text_lines.h"

#include <array>
#include <cstddef>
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

// Slots of layoutSizes: four (width, height) pairs.
namespace layoutSize {
constexpr std::size_t mainWindowWidth = 0;
constexpr std::size_t mainWindowHeight = 1;
constexpr std::size_t stripWidth = 2;
constexpr std::size_t stripHeight = 3;
constexpr std::size_t closeButtonWidth = 4;
constexpr std::size_t closeButtonHeight = 5;
constexpr std::size_t footerWidth = 6; // the footer picture of the panel
constexpr std::size_t footerHeight = 7;
} // namespace layoutSize

// The pieces of the skin whose top-left corners skinCoords holds, as (x, y)
// pairs in this order; AppState::skinX and skinY read them.
namespace skinPiece {
constexpr std::size_t activeStrip = 0;
constexpr std::size_t inactiveStrip = 1;
constexpr std::size_t closeNormal = 2;
constexpr std::size_t closeHover = 3;
constexpr std::size_t closePressed = 4;
constexpr std::size_t closeInactive = 5; // while another program is in the foreground
constexpr std::size_t footer = 6;
} // namespace skinPiece

// Slots of stripPositions: two (x, y) points inside the title strip.
namespace stripPosition {
constexpr std::size_t textX = 0; // where the title text is drawn
constexpr std::size_t textY = 1;
constexpr std::size_t closeButtonX = 2; // where the close button sits
constexpr std::size_t closeButtonY = 3;
} // namespace stripPosition

// Slot of keyStates.
namespace keyState {
constexpr std::size_t leftButton = 1; // 1 while the left mouse button is held down
} // namespace keyState

// Slots of loopPacer.
namespace pacer {
constexpr std::size_t period = 0;    // main-loop passes from one pause to the next
constexpr std::size_t passCount = 1; // passes counted since the last pause
} // namespace pacer

// Slots of panelBorderColour.
namespace rgb {
constexpr std::size_t red = 0;
constexpr std::size_t green = 1;
constexpr std::size_t blue = 2;
} // namespace rgb

// Slots of titleText.
constexpr std::size_t currentTitleSlot = 1; // drawn on the strip; status texts replace it
constexpr std::size_t baseTitleSlot = 3;    // the program title, restored on each loop entry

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
    // The folder of the program file, where the report and the journal are
    // written; no trailing backslash except at a drive root.
    std::string programFolder;
    // The full path of the running program file; empty where none is known.
    std::string programFile;
    // True once a run could not replace the journal of an earlier run: what
    // that journal records is not the last run's, and no undo may use it
    // until a later run has replaced it.
    bool journalOutdated = false;

    std::string& currentTitle() { return titleText[currentTitleSlot]; }
    std::string& baseTitle() { return titleText[baseTitleSlot]; }
    int skinX(std::size_t piece) const { return skinCoords[2 * piece]; }
    int skinY(std::size_t piece) const { return skinCoords[2 * piece + 1]; }
};

// The fixed layout tables and loop values.
void setFixedState(AppState& state);

// Titles, request state and the message table, taken from the decoded text
// resource. `programFolder` has no trailing backslash except at a drive root.
void setTextState(AppState& state, const std::string& decodedText,
                  const std::string& programFolder);

} // namespace kaeru
