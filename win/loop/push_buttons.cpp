#include "core/app/run_texts.h"
#include "core/engine/extension_change.h"
#include "core/engine/host.h"
#include "win/loop/main_loop.h"
#include "win/runtime/held_close.h"
#include "win/runtime/platform.h"

namespace kaeru {

using namespace kaeru::win;

namespace {

bool takeLatch(const AppState& state, int control) {
    HWND button = reinterpret_cast<HWND>(state.controlHandles[control]);
    if (SendMessageA(button, BM_GETCHECK, 0, 0) != 1) return false;
    // Clearing the check state sends no notification: it is not a click.
    SendMessageA(button, BM_SETCHECK, BST_UNCHECKED, 0);
    return true;
}

void browse(AppState& state) {
    std::string chosen;
    const FilePick pick = openFileDialog(chosen);
    if (pick == FilePick::unusableName) {
        messageBox(state.resourceLines.line(unhandledNameLine), "", styleOk);
        return;
    }
    if (pick != FilePick::chosen) return;
    state.pathText = chosen;
    useSurface(panel);
    setControlText(pathField, state.pathText);
}

PassEnd confirmChange(AppState& state, Host& host) {
    const int answer = messageBox(state.messageTable[msg::confirmChange], "", styleYesNo);
    if (answer == answerYes) {
        // A close request during the run waits for its report and notice.
        startHeldRun(reinterpret_cast<HWND>(state.windowHandles[mainWindow]),
                     state.resourceLines.line(finishingRunLine));
        runExtensionChange(state, host);
        finishHeldRun();
        return PassEnd::reenter;
    }
    if (answer == answerNo) {
        messageBox(state.messageTable[msg::changeCancelled], "", styleOk);
        return PassEnd::reenter;
    }
    return PassEnd::next;
}

} // namespace

PassEnd bt(AppState& state, Host& host, int control) {
    if (control == browseButton) {
        if (takeLatch(state, browseButton)) browse(state);
        return PassEnd::next;
    }
    if (control == changeButton) {
        if (takeLatch(state, changeButton)) return confirmChange(state, host);
        return PassEnd::next;
    }
    return PassEnd::next;
}

} // namespace kaeru
