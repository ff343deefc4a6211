#pragma once
// The program's shortcut in the user's Send To folder: with it a user picks
// files in Explorer and sends them to the program (送る → the program).

#include <string>

namespace kaeru::win {

// `name` is the shortcut's file name in code page 932 (with ".lnk").
bool sendToShortcutExists(const std::string& name);
// A shortcut to the running program file, with its folder as the working
// folder and its icon; replaces one of the same name.
bool createSendToShortcut(const std::string& name);
bool removeSendToShortcut(const std::string& name);

} // namespace kaeru::win
