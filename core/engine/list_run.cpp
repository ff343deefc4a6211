#include "core/engine/list_run.h"

#include "core/engine/journal.h"
#include "core/engine/new_names.h"
#include "core/engine/result_report.h"
#include "core/engine/user_interface.h"
#include "core/text/path_parts.h"

namespace kaeru {

namespace {

// One entry: when its name is not the one asked for, the notice says which
// name it got.
ClosingNotice singleNotice(const AppState& state, const RunLogs& logs, const std::string& asked) {
    ClosingNotice notice = closingNotice(state, logs.counts);
    // Without a rename there is no name given to compare with the one asked for.
    if (logs.counts.renamed == 1)
        notice.text += otherNameLine(state.texts, asked, logs.lastRenamedTo);
    return notice;
}

// The name the one entry of a single request asked for.
std::string plainTargetOf(const Plan& plan) {
    // Leaves out the plan's number: for a.txt planned as a(2).log this gives a.log, the name to
    // hold against the one given. The plan must not be empty.
    return targetPath(plan.sources.front(), plan.newExt);
}

} // namespace

bool renamePlan(RenamePass& pass, const Plan& plan, RunKind kind) {
    for (std::size_t i = 0; i < plan.size(); ++i) {
        // Looked at before the first entry too. Stopping here still returns true, so that runPlan
        // goes on to the report and the notice.
        if (kind == RunKind::list && pass.ui.closeRequested()) {
            pass.logs.counts.stopped = true;
            break;
        }
        // A refusal at the first entry returns false and runPlan ends without a report; from the
        // second on it returns true, since the entries already handled must still be reported.
        if (renameEntry(pass, plan.sources[i], plan.target(i), &plan.newExt) ==
            EntryOutcome::refused)
            return i > 0;
        pass.pacing.entryDone(i + 1);
    }
    return true;
}

bool renameList(RenamePass& pass, const std::vector<std::string>& entries,
                const std::string& newExt, RunKind kind) {
    return renamePlan(pass, plainTargets(entries, newExt), kind);
}

Refused runOverList(AppState& state, FileSystem& files, UserInterface& ui,
                    const std::vector<std::string>& entries, const std::string& newExt,
                    const RunCounts& counted, TakenNames& names, RunKind kind, MsClock clock) {
    return runPlan(state, files, ui, plainTargets(entries, newExt), runJournal(false), counted,
                   names, kind, clock);
}

Refused runPlan(AppState& state, FileSystem& files, UserInterface& ui, const Plan& plan,
                RunJournal journal, const RunCounts& counted, TakenNames& names, RunKind kind,
                MsClock clock, const std::vector<std::string>& unhandled) {
    const TextCatalogue& texts = state.texts;
    const bool single = kind == RunKind::single;
    if (single) ui.setStatusTitle(texts[text::statusPrefix] + texts[text::statusRenaming]);
    const Refusal stopped{texts[text::changeCancelled], "", AtFault::none};

    RunPacing pacing(state, ui, plan.size(), single ? 0 : text::progress, clock);
    RenamePass pass{state, files, ui, journal, names, pacing, {}};
    pass.logs.counts = counted;
    pass.logs.unhandled = unhandled;
    FolderSpread spread;
    for (const std::string& source : plan.sources)
        spread.add(source);
    pass.logs.fullPaths = spread.many();
    std::size_t nameBytes = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        nameBytes += pass.logs.fullPaths
                         ? plan.sources[i].size() + plan.target(i).size()
                         : pathName(plan.sources[i]).size() + pathName(plan.target(i)).size();
    }
    reserveSuccessLines(texts, pass.logs, plan.size(), nameBytes);
    const bool renamed = renamePlan(pass, plan, kind);
    finishJournal(state, files, journal);
    if (!renamed) return stopped;
    const ClosingNotice notice = single ? singleNotice(state, pass.logs, plainTargetOf(plan))
                                        : sameFolderNotice(state, pass.logs.counts);
    finishRunWith(state, files, ui, std::move(pass.logs), notice);
    return {};
}

} // namespace kaeru
