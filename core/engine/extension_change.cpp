#include "core/engine/extension_change.h"

#include "core/engine/list_run.h"
#include "core/engine/request_validation.h"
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

// One entry, asked of the file system name by name, on the road of a list.
Refused runSingle(AppState& state, FileSystem& files, UserInterface& ui, const FoundEntry& found,
                  const std::string& newExt, MsClock clock) {
    const MessageTable& m = state.messageTable;
    ui.setStatusTitle(m[msg::statusPrefix] + m[msg::statusCollecting]);
    return runOverList(state, files, ui, {found.path}, newExt, RunCounts{}, RunKind::single, clock);
}

Refused changeExtension(AppState& state, FileSystem& files, UserInterface& ui,
                        const Request& request, MsClock clock) {
    std::vector<std::string> selection;
    if (parseSelection(request.path, selection))
        return runSelection(state, files, ui, selection, request.newExt, request.sameFolder, clock);

    FoundEntry found;
    if (Refused refused = validateRequest(state, files, ui, request, found)) return refused;
    if (request.sameFolder) return runSameFolder(state, files, ui, found, request.newExt, clock);
    return runSingle(state, files, ui, found, request.newExt, clock);
}

} // namespace

Request requestInFields(const AppState& state) {
    return {state.pathText, state.newExtText, state.sameFolderAll == 1};
}

void runExtensionChange(AppState& state, FileSystem& files, UserInterface& ui,
                        const Request& request, MsClock clock) {
    const InProgramFolder inProgramFolder(state, files);
    if (Refused refused = changeExtension(state, files, ui, request, clock))
        endRequest(ui, *refused);
}

} // namespace kaeru
