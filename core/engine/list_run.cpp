#include "core/engine/list_run.h"

#include "core/app/texts.h"
#include "core/app/text_lines.h"
#include "core/engine/journal.h"
#include "core/engine/new_names.h"
#include "core/engine/result_report.h"
#include "core/engine/user_interface.h"

#include <chrono>

namespace kaeru {

long long steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

RunProgress::RunProgress(const AppState& state, UserInterface& ui, std::size_t total, MsClock clock,
                         std::size_t line)
    : state_(state), ui_(ui), total_(std::to_string(total)), line_(line), clock_(clock) {
    show(0);
    lastShown_ = clock_();
}

void RunProgress::entryDone(std::size_t done) {
    if (clock_() - lastShown_ < dispatchEveryMs) return;
    show(done);
    lastShown_ = clock_();
}

void RunProgress::show(std::size_t done) {
    ui_.setStatusTitle(state_.messageTable[msg::statusPrefix] +
                       fillIn(state_.resourceLines.line(line_), {std::to_string(done), total_}));
    ui_.shortYield();
}

bool renameList(RenamePass& pass, const std::vector<std::string>& entries,
                const std::string& newExt, MsClock clock) {
    RunProgress progress(pass.state, pass.ui, entries.size(), clock);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (pass.ui.closeRequested()) {
            pass.logs.counts.stopped = true;
            break;
        }
        const std::string& source = entries[i];
        if (renameEntry(pass, source, targetPath(source, newExt), &newExt) == EntryOutcome::refused)
            return i > 0;
        progress.entryDone(i + 1);
    }
    return true;
}

Refused runOverList(AppState& state, FileSystem& files, UserInterface& ui,
                    const std::vector<std::string>& entries, const std::string& newExt,
                    const RunCounts& counted, MsClock clock) {
    RunJournal journal;
    ListedNames names(state, files);
    RenamePass pass{state, files, ui, journal, names, {}};
    pass.logs.counts = counted;
    if (!startJournal(state, files, ui, journal) || !renameList(pass, entries, newExt, clock))
        return Refusal{state.messageTable[msg::changeCancelled], ""};
    finishRunWith(state, files, ui, pass.logs, sameFolderNotice(state, pass.logs.counts));
    return {};
}

} // namespace kaeru
