#include "core/session/engine_session.h"

#include "core/app/texts.h"
#include "core/engine/base/user_interface.h"
#include "core/engine/collect/undo.h"
#include "core/engine/run/extension_change.h"

namespace kaeru {

EngineContext engineContext(AppState& state, FileSystem& files, UserInterface& ui, MsClock clock) {
    return {state.texts, state.ownFiles, state.journalOutdated, files, ui, clock};
}

Request requestInFields(const AppState& state) {
    const std::size_t leftOut =
        state.intake.leftOutNames.fieldText == state.pathText ? state.intake.leftOutNames.count : 0;
    return {state.pathText, state.newExtText, state.sameFolderAll == 1, leftOut};
}

void runExtensionChange(AppState& state, FileSystem& files, UserInterface& ui,
                        const Request& request, MsClock clock) {
    state.pathTextAtRun = state.pathText;
    state.newExtTextAtRun = state.newExtText;
    if (!changeExtension(engineContext(state, files, ui, clock), request)) return;
    // What the user typed while the run worked is the next request's: those
    // fields keep it.
    const KeptFields kept{state.pathText != state.pathTextAtRun,
                          state.newExtText != state.newExtTextAtRun};
    if (!kept.ext) state.newExtText.clear();
    if (!kept.path) state.pathText.clear();
    state.sameFolderAll = 0;
    ui.resetFields(state.texts[text::pathPrompt], kept);
}

void runUndo(AppState& state, FileSystem& files, UserInterface& ui, MsClock clock) {
    undoLastRun(engineContext(state, files, ui, clock));
}

bool canUndo(const AppState& state, FileSystem& files) {
    return kaeru::canUndo(files, state.texts, state.ownFiles, state.journalOutdated);
}

} // namespace kaeru
