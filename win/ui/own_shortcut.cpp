#include "win/ui/own_shortcut.h"

#include "core/engine/rename/new_names.h"
#include "win/engine/file_ops.h"
#include "win/runtime/send_to.h"

#include <vector>

namespace kaeru::win {

namespace {

// The names a shortcut of the program's may have, in the order a new one
// takes them. A user who keeps this many files of the program's name in
// Send To gets no other.
constexpr long long numberedNames = 20;

std::vector<std::string> shortcutNames(const AppState& state) {
    const std::string first = sendToShortcutName(state);
    const std::string ext = ".lnk";
    std::vector<std::string> names{first};
    for (long long n = 2; n <= numberedNames; ++n)
        names.push_back(numberedPath(first, n, ext));
    return names;
}

bool isOwn(const AppState& state, const std::string& name) {
    const std::string target = sendToShortcutTarget(name);
    return !target.empty() && sameEntry(target, state.ownFiles.programFile);
}

} // namespace

std::string sendToShortcutName(const AppState& state) {
    return state.texts[text::programTitle] + ".lnk";
}

bool hasOwnSendToShortcut(const AppState& state) {
    for (const std::string& name : shortcutNames(state))
        if (sendToEntryExists(name) && isOwn(state, name)) return true;
    return false;
}

bool addOwnSendToShortcut(const AppState& state) {
    for (const std::string& name : shortcutNames(state))
        if (!sendToEntryExists(name)) return createSendToShortcut(name);
    return false;
}

bool removeOwnSendToShortcuts(const AppState& state) {
    bool removed = false;
    for (const std::string& name : shortcutNames(state)) {
        if (!sendToEntryExists(name) || !isOwn(state, name)) continue;
        if (!removeSendToEntry(name)) return false;
        removed = true;
    }
    return removed;
}

} // namespace kaeru::win
