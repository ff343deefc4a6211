#include "core/engine/run/extension_change.h"

#include "core/app/text_lines.h"
#include "core/engine/base/user_interface.h"
#include "core/engine/collect/request_validation.h"
#include "core/engine/collect/same_folder.h"
#include "core/engine/collect/selection.h"
#include "core/engine/collect/single_entry.h"
#include "core/engine/run/request_run.h"
#include "core/intake/field_paths.h"

#include <string>
#include <vector>

namespace kaeru {

namespace {

// Every request that ends without renaming anything ends here, with the
// notice that says why; the fields keep the request. Every box carries the
// program title: what the refusal names (the extensions, the character) is
// the text's last line.
void endRequest(UserInterface& ui, const Refusal& refusal) {
    ui.messageBox(refusal.caption.empty() ? refusal.text : refusal.text + lineEnd + refusal.caption,
                  "", styleOk);
    if (refusal.atFault != AtFault::none)
        ui.selectRefusedField(refusal.atFault == AtFault::newExtension);
}

// The shape of the request collects its entries.
Refused collect(const EngineContext& cx, const Request& request, Collected& run) {
    std::vector<std::string> paths = fieldPaths(request.path);
    if (paths.size() >= 2)
        return selectionEntries(cx, std::move(paths), request.newExt, request.sameFolder,
                                request.leftOut, run);

    Request single = request;
    if (!paths.empty()) single.path = paths.front();
    FoundEntry found;
    if (Refused refused = validateRequest(cx, single, found)) return refused;
    if (request.sameFolder) return sameFolderEntries(cx, found, request.newExt, run);
    return singleEntry(cx, found, request.newExt, run);
}

} // namespace

bool changeExtension(const EngineContext& cx, const Request& request) {
    const InProgramFolder inProgramFolder(cx);
    Collected run;
    Refused refused = collect(cx, request, run);
    if (!refused) refused = runCollected(cx, std::move(run));
    if (refused) endRequest(cx.ui, *refused);
    return !refused;
}

void undoLastRun(const EngineContext& cx) {
    const InProgramFolder inProgramFolder(cx);
    if (Refused refused = runUndoEntries(cx)) endRequest(cx.ui, *refused);
}

} // namespace kaeru
