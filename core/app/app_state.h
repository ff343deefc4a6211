#pragma once
// The program-wide state: one flat record of named values shared by every
// subsystem. Window handles are kept as integers so the portable core can
// compare them without <windows.h>.

#include "core/app/message_table.h"
#include "core/app/text_lines.h"
#include "core/ui/field_keys.h"
#include "core/loop/close_hold.h"
#include "core/loop/idle_wait.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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
    // The grey level drawn as white: strip text, panel inside.
    int whiteLevel = 0;
    // The grey level drawn as black: the panel's pen, the cleared skin.
    int blackLevel = 0;
    // Window and picture sizes, by layoutSize slot.
    std::array<int, 8> layoutSizes{};
    // Top-left corners of the skin pieces, by skinPiece.
    std::array<int, 14> skinCoords{};
    // Points inside the title strip, by stripPosition.
    std::array<int, 4> stripPositions{};
    // Each surface's window, by surface id.
    std::array<WindowHandle, 10> windowHandles{};
    // The keys sampled at the start of a pass, by keyState.
    std::array<int, 10> keyStates{};
    // The foreground window sampled by this pass.
    WindowHandle foregroundWindow = 0;
    // The foreground window the strip was last drawn for.
    WindowHandle lastForeground = 0;
    // The main loop's pause pacing, by pacer slot.
    std::array<int, 10> loopPacer{};
    // The panel's border, by rgb slot.
    std::array<int, 3> panelBorderColour{};
    // The title texts: currentTitleSlot, baseTitleSlot.
    std::array<std::string, 10> titleText;
    // The texts and paths of the message slots (msg::).
    MessageTable messageTable;
    // Bound to both latching buttons; the loop reads their check state.
    int pushButtonState = 0;
    // Each panel control's window, by control index.
    std::array<WindowHandle, 10> controlHandles{};
    // 1 while the same-folder box is ticked.
    int sameFolderAll = 0;
    // The path field's text.
    std::string pathText;
    // The extension field's text.
    std::string newExtText;
    // The character that separates the invalid extension characters.
    int commaCode = 0;
    // The one-character wildcard, refused in a requested path.
    int questionCode = 0;
    // The windowOption bits the strip, close button and panel are made with.
    int windowMode = 0;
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

    // Carried by the main loop from one pass to the next:
    //
    // The close button was pressed and not yet released.
    bool closePressed = false;
    // A press on the strip, noted for the next pass to act on.
    bool stripPressPending = false;
    // The program's own window-menu item chosen and not yet taken; 0 when none.
    unsigned menuCommand = 0;
    // The paths of the last drop not yet taken, as the system gave them: files
    // dropped onto a window, or the paths a later copy of the program handed
    // over. `droppedRefused` counts the names that copy could not take;
    // `handedOver` asks the window to come to the front.
    std::vector<std::wstring> droppedPaths;
    std::size_t droppedRefused = 0;
    bool handedOver = false;
    // The hold on close requests while a run is under way.
    HeldClose heldClose;
    // The field that had the focus last and the one Enter went down in.
    FieldKeys fieldKeys;
    // What the rest after a pass hands to the next rest.
    IdleRest idleRest;
    // When the run's last short yield ended, in performance-counter ticks.
    long long lastYieldEnd = 0;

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
