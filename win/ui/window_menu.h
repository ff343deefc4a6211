#pragma once
// The main window's menu, with items of the program's own: pick a folder for
// the path field, undo the last change and open the report, each greyed while
// there is nothing for it, and put the program into the Send To menu or take
// it out, whichever applies. Each item has a key of its own that the system's
// items do not use (they take R, M, S, N, X and C, and Wine adds an item of
// its own with A), so that one key press chooses it.
//
// The window procedure only notes a chosen item (window_events.h); the main
// loop takes it on its next pass, so nothing of it runs while a run is under
// way.

#include "core/app/app_state.h"

#include <windows.h>

namespace kaeru {
class FileSystem;
} // namespace kaeru

namespace kaeru::win {

// Ids of the items, as WM_SYSCOMMAND carries them: below the system's own
// (0xF000 and up) and with the low four bits clear, which are the system's.
constexpr unsigned undoCommand = 0x0110;
constexpr unsigned openReportCommand = 0x0120;
constexpr unsigned addSendToCommand = 0x0130;
constexpr unsigned removeSendToCommand = 0x0140;
constexpr unsigned pickFolderCommand = 0x0150;

// Adds the items to the main window's menu. Called once the window set
// exists.
void installWindowMenu(const AppState& state);

// A command of a window menu: notes one of the program's own for the next
// pass; true when it is one of them, or when a run is under way and it would
// open the menu.
bool noteCommand(AppState& state, unsigned command);
// `menu` is about to open: the main window's menu greys its items that have
// nothing to act on, and all of them while a run is under way.
void greyUnlessAvailable(const AppState& state, FileSystem& files, HMENU menu);

// The item chosen since the last call; 0 when none was.
unsigned takeWindowMenuCommand(AppState& state);

} // namespace kaeru::win
