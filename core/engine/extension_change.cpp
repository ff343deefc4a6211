#include "core/engine/extension_change.h"

#include "core/engine/host.h"
#include "core/engine/renaming.h"
#include "core/engine/request_validation.h"
#include "core/engine/result_report.h"
#include "core/engine/same_folder.h"

#include <string>
#include <vector>

namespace kaeru {

void runExtensionChange(AppState& state, Host& host) {
    const MessageTable& m = state.messageTable;
    // The fields stay editable during the run's pauses; the run keeps to the
    // request it was started with.
    const std::string path = state.pathText;
    const std::string newExt = state.newExtText;
    const bool sameFolder = state.sameFolderAll == 1;
    state.progressCount = 0;

    const std::string entry = validateRequest(state, host, path, newExt);
    if (entry.empty()) return;
    if (sameFolder) {
        runSameFolder(state, host, entry, newExt);
        return;
    }

    host.setStatusTitle(m[msg::statusPrefix] + m[msg::statusCollecting]);
    const std::vector<std::string> candidates{entry};

    host.setStatusTitle(m[msg::statusPrefix] + m[msg::statusRenaming]);
    RunLogs logs;
    for (const std::string& source : candidates) {
        renameCandidate(state, host, source, newExt, logs);
    }

    finishRun(state, host, logs);
}

} // namespace kaeru
