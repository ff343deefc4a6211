#include "core/engine/list_run.h"

#include "core/app/texts.h"
#include "core/app/text_lines.h"
#include "core/engine/new_names.h"
#include "core/engine/user_interface.h"

#include <chrono>

namespace kaeru {

long long steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool renameList(RenamePass& pass, const std::vector<std::string>& entries,
                const std::string& newExt, MsClock clock) {
    const MessageTable& m = pass.state.messageTable;
    UserInterface& ui = pass.ui;
    const std::string total = std::to_string(entries.size());
    auto showProgress = [&](std::size_t done) {
        ui.setStatusTitle(
            m[msg::statusPrefix] +
            fillIn(pass.state.resourceLines.line(text::progress), {std::to_string(done), total}));
        ui.shortYield();
    };
    showProgress(0);
    long long lastDispatch = clock();

    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (ui.closeRequested()) {
            pass.logs.counts.stopped = true;
            break;
        }
        const std::string& source = entries[i];
        if (renameEntry(pass, source, targetPath(source, newExt), &newExt) == EntryOutcome::refused)
            return i > 0;
        if (clock() - lastDispatch >= dispatchEveryMs) {
            showProgress(i + 1);
            lastDispatch = clock();
        }
    }
    return true;
}

} // namespace kaeru
