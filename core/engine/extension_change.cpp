#include "core/engine/extension_change.h"

#include "core/engine/journal.h"
#include "core/engine/new_names.h"
#include "core/engine/rename_road.h"
#include "core/engine/request_validation.h"
#include "core/engine/result_report.h"
#include "core/engine/same_folder.h"
#include "core/engine/selection.h"
#include "core/engine/user_interface.h"

#include <string>
#include <vector>

namespace kaeru {

namespace {

// The user chose not to rename without a way back: nothing was changed, and
// the fields keep the request.
void stopBeforeRenaming(AppState& state, UserInterface& ui) {
    endRequest(state);
    ui.messageBox(state.texts[text::changeCancelled], "", styleOk);
}

} // namespace

void runExtensionChange(AppState& state, FileSystem& files, UserInterface& ui) {
    const TextCatalogue& texts = state.texts;
    // The fields stay editable during the run's pauses; the run keeps to the
    // request it was started with.
    const std::string path = state.pathText;
    const std::string newExt = state.newExtText;
    const bool sameFolder = state.sameFolderAll == 1;
    state.stepsSincePause = 0;
    const InProgramFolder inProgramFolder(state, files);

    const std::vector<std::string> paths = fieldPaths(path);
    if (paths.size() >= 2) {
        const std::size_t leftOut =
            state.leftOutNames.fieldText == path ? state.leftOutNames.count : 0;
        runSelection(state, files, ui, paths, newExt, sameFolder, leftOut);
        return;
    }

    const std::string entry =
        validateRequest(state, files, ui, paths.empty() ? path : paths.front(), newExt);
    if (entry.empty()) return;
    if (sameFolder) {
        runSameFolder(state, files, ui, entry, newExt);
        return;
    }

    ui.setStatusTitle(texts[text::statusPrefix] + texts[text::statusCollecting]);
    const std::vector<std::string> candidates{entry};

    ui.setStatusTitle(texts[text::statusPrefix] + texts[text::statusRenaming]);
    RunJournal journal;
    if (!startJournal(state, files, ui, journal)) {
        stopBeforeRenaming(state, ui);
        return;
    }
    ProbedNames names(state, files, ui);
    RenamePass pass{state, files, ui, journal, names, {}};
    for (const std::string& source : candidates) {
        if (renameEntry(pass, source, targetPath(source, newExt), &newExt) ==
            EntryOutcome::refused) {
            if (pass.logs.successLog.empty() && pass.logs.failureLog.empty()) {
                stopBeforeRenaming(state, ui);
                return;
            }
            break;
        }
        countStep(state, ui);
    }

    // One entry: when its name is not the one asked for, the notice says
    // which name it got.
    ClosingNotice notice = closingNotice(state, pass.logs.counts);
    if (pass.logs.counts.renamed == 1)
        notice.text +=
            otherNameLine(state.texts, targetPath(entry, newExt), pass.logs.lastRenamedTo);
    finishRunWith(state, files, ui, pass.logs, notice);
}

} // namespace kaeru
