#include "core/engine/extension_change.h"

#include "core/engine/list_run.h"
#include "core/engine/plan_question.h"
#include "core/engine/request_validation.h"
#include "core/engine/same_folder.h"
#include "core/engine/selection.h"
#include "core/engine/user_interface.h"

#include <string>
#include <vector>

namespace kaeru {

namespace {

// Every request that ends without renaming anything ends here, with the
// notice that says why; the fields keep the request. Every box carries the
// program title: what the refusal names (the extensions, the character) is
// the text's last line.
void endRequest(UserInterface& ui, const Refusal& refusal) {
    ui.messageBox(refusal.caption.empty() ? refusal.text : refusal.text + "\r\n" + refusal.caption,
                  "", styleOk);
    if (refusal.atFault != AtFault::none)
        ui.selectRefusedField(refusal.atFault == AtFault::newExtension);
}

// One entry, asked of the file system name by name, on the road of a list:
// its plan, its question, its rename.
Refused runSingle(AppState& state, FileSystem& files, UserInterface& ui, const FoundEntry& found,
                  const std::string& newExt, MsClock clock) {
    ui.setStatusTitle(state.texts[text::statusPrefix] + state.texts[text::statusCollecting]);
    ProbedNames names(state, files);
    AgreedPlan agreed;
    RunJournal journal;
    if (Refused refused = planAndAsk(state, files, ui, names,
                                     {{found.path}, RequestShape::single, found.oldExt, newExt, 0},
                                     agreed, journal, clock))
        return refused;
    return runPlan(state, files, ui, agreed.plan, journal, RunCounts{}, names, RunKind::single,
                   clock);
}

Refused changeExtension(AppState& state, FileSystem& files, UserInterface& ui,
                        const Request& request, MsClock clock) {
    std::vector<std::string> paths = fieldPaths(request.path);
    if (paths.size() >= 2)
        return runSelection(state, files, ui, std::move(paths), request.newExt, request.sameFolder,
                            request.leftOut, clock);

    Request single = request;
    if (!paths.empty()) single.path = paths.front();
    FoundEntry found;
    if (Refused refused = validateRequest(state, files, single, found)) return refused;
    if (request.sameFolder) return runSameFolder(state, files, ui, found, request.newExt, clock);
    return runSingle(state, files, ui, found, request.newExt, clock);
}

} // namespace

Request requestInFields(const AppState& state) {
    const std::size_t leftOut =
        state.leftOutNames.fieldText == state.pathText ? state.leftOutNames.count : 0;
    return {state.pathText, state.newExtText, state.sameFolderAll == 1, leftOut};
}

void runExtensionChange(AppState& state, FileSystem& files, UserInterface& ui,
                        const Request& request, MsClock clock) {
    state.pathTextAtRun = state.pathText;
    state.newExtTextAtRun = state.newExtText;
    const InProgramFolder inProgramFolder(state, files);
    if (Refused refused = changeExtension(state, files, ui, request, clock))
        endRequest(ui, *refused);
}

} // namespace kaeru
