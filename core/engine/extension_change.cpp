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

// Every request that ends without renaming anything ends here, with the
// notice that says why; the fields keep the request.
void endRequest(UserInterface& ui, const Refusal& refusal) {
    ui.messageBox(refusal.text, refusal.caption, styleOk);
}

Refused runSingle(AppState& state, FileSystem& files, UserInterface& ui, const FoundEntry& found,
                  const std::string& newExt) {
    const MessageTable& m = state.messageTable;
    const std::string& entry = found.path;
    ui.setStatusTitle(m[msg::statusPrefix] + m[msg::statusCollecting]);
    const std::vector<std::string> candidates{entry};

    ui.setStatusTitle(m[msg::statusPrefix] + m[msg::statusRenaming]);
    const Refusal stopped{m[msg::changeCancelled], ""};
    RunJournal journal;
    if (!startJournal(state, files, ui, journal)) return stopped;
    ProbedNames names(state, files, ui);
    RenamePass pass{state, files, ui, journal, names, {}};
    for (const std::string& source : candidates) {
        if (renameEntry(pass, source, targetPath(source, newExt), &newExt) ==
            EntryOutcome::refused) {
            if (pass.logs.successLog.empty() && pass.logs.failureLog.empty()) return stopped;
            break;
        }
        countStep(state, ui);
    }

    // One entry: when its name is not the one asked for, the notice says
    // which name it got.
    ClosingNotice notice = closingNotice(state, pass.logs.counts);
    if (pass.logs.counts.renamed == 1)
        notice.text +=
            otherNameLine(state.resourceLines, targetPath(entry, newExt), pass.logs.lastRenamedTo);
    finishRunWith(state, files, ui, pass.logs, notice);
    return {};
}

Refused changeExtension(AppState& state, FileSystem& files, UserInterface& ui,
                        const Request& request) {
    std::vector<std::string> selection;
    if (parseSelection(request.path, selection))
        return runSelection(state, files, ui, selection, request.newExt, request.sameFolder);

    FoundEntry found;
    if (Refused refused = validateRequest(state, files, ui, request, found)) return refused;
    if (request.sameFolder) return runSameFolder(state, files, ui, found, request.newExt);
    return runSingle(state, files, ui, found, request.newExt);
}

} // namespace

Request requestInFields(const AppState& state) {
    return {state.pathText, state.newExtText, state.sameFolderAll == 1};
}

void runExtensionChange(AppState& state, FileSystem& files, UserInterface& ui,
                        const Request& request) {
    state.progressCount = 0;
    const InProgramFolder inProgramFolder(state, files);
    if (Refused refused = changeExtension(state, files, ui, request)) endRequest(ui, *refused);
}

} // namespace kaeru
