#pragma once
// The program's own shortcut in the user's Send To folder. It is named after
// the program (拡張子かえる.lnk), or numbered (拡張子かえる(2).lnk) where a
// file of the user's has that name. Only a shortcut that leads to the running
// program file is the program's: any other file by those names is the
// user's own, never replaced and never removed.

#include "core/app/app_state.h"

#include <string>

namespace kaeru::win {

// The shortcut's file name before any number: the program's title.
std::string sendToShortcutName(const AppState& state);

bool hasOwnSendToShortcut(const AppState& state);
// At the first of the names that nothing takes.
bool addOwnSendToShortcut(const AppState& state);
// Every shortcut of the program's by those names; false when one could not
// be removed, or there was none.
bool removeOwnSendToShortcuts(const AppState& state);

} // namespace kaeru::win
