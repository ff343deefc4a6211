#include "win/ui/window_menu.h"

#include "core/app/texts.h"
#include "core/files/file_system.h"
#include "core/session/engine_session.h"
#include "win/ui/guarded_run.h"
#include "win/ui/own_shortcut.h"
#include "win/runtime/platform.h"
#include "win/runtime/wide_text.h"
#include "win/ui/window_ids.h"

#include <utility>

namespace kaeru::win {

// The engine answers both through the file system: the journal it reads is
// the one a run keeps open, which it closes first.
void greyUnlessAvailable(const AppState& state, FileSystem& files, HMENU menu) {
    if (menu != GetSystemMenu(surfaceWindow(surface::mainWindow), FALSE)) return;
    const bool idle = !runUnderWay(state);
    // The test of idle comes first so that canUndo is not called during a run and the journal that
    // run keeps open is left alone.
    const bool undoable = idle && canUndo(state, files);
    const bool hasReport = idle && files.exists(state.ownFiles.report);
    EnableMenuItem(menu, undoCommand, MF_BYCOMMAND | (undoable ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, openReportCommand, MF_BYCOMMAND | (hasReport ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, pickFolderCommand, MF_BYCOMMAND | (idle ? MF_ENABLED : MF_GRAYED));
    const bool sent = hasOwnSendToShortcut(state);
    // Adding and removing exclude each other: when idle exactly one of the two is enabled, during
    // a run neither.
    EnableMenuItem(menu, addSendToCommand, MF_BYCOMMAND | (idle && !sent ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, removeSendToCommand,
                   MF_BYCOMMAND | (idle && sent ? MF_ENABLED : MF_GRAYED));
}

// True means the command is dealt with here; false leaves it to the system, as for closing or
// minimizing while idle.
bool noteCommand(AppState& state, UINT command) {
    const bool ours = command == undoCommand || command == openReportCommand ||
                      command == addSendToCommand || command == removeSendToCommand ||
                      command == pickFolderCommand;
    if (runUnderWay(state)) {
        // The window menu opened from the keyboard or the mouse would hold
        // the run until it closes: it does not open while a run works, and
        // what was chosen in it is not carried out afterwards.
        const UINT kind = command & 0xFFF0;
        return kind == SC_KEYMENU || kind == SC_MOUSEMENU || ours;
    }
    if (!ours) return false;
    // There is one slot, so a second choice before the next take replaces the first.
    state.menuCommand = command;
    return true;
}

void installWindowMenu(const AppState& state) {
    const HMENU menu = GetSystemMenu(surfaceWindow(surface::mainWindow), FALSE);
    const auto item = [&](UINT_PTR command, std::size_t caption) {
        AppendMenuW(menu, MF_STRING, command, wideOf(state.texts[caption]).c_str());
    };
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    item(pickFolderCommand, text::pickFolderMenuItem);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    item(undoCommand, text::undoMenuItem);
    item(openReportCommand, text::openReportMenuItem);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    item(addSendToCommand, text::addSendToMenuItem);
    item(removeSendToCommand, text::removeSendToMenuItem);
}

unsigned takeWindowMenuCommand(AppState& state) {
    // Reading and clearing in one step hands each choice out once; 0 can mean none because no item
    // has that id.
    return std::exchange(state.menuCommand, 0u);
}

} // namespace kaeru::win
