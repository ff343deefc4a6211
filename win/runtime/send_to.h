#pragma once
// Entries of the user's Send To folder: with a shortcut there to the program,
// a user picks files in Explorer and sends them to it (送る → the program).

#include <string>

namespace kaeru::win {

// `name` is a file name in the Send To folder (with ".lnk").
bool sendToEntryExists(const std::string& name);
// Where the shortcut `name` leads, exactly; empty when it is no shortcut that
// can be read, or its target is no valid text.
std::string sendToShortcutTarget(const std::string& name);
// A new shortcut `name` to the running program file, with its folder as the
// working folder and its icon; false, changing nothing, when an entry of that
// name is there.
bool createSendToShortcut(const std::string& name);
bool removeSendToEntry(const std::string& name);

} // namespace kaeru::win
