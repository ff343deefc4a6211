#include "core/engine/run/request_run.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/base/run_pacing.h"
#include "core/engine/base/user_interface.h"
#include "core/engine/collect/undo.h"
#include "core/engine/question/plan_question.h"
#include "core/engine/record/journal_file.h"
#include "core/engine/record/run_journal.h"
#include "core/engine/rename/new_names.h"
#include "core/engine/rename/rename_road.h"
#include "core/engine/report/notice_parts.h"
#include "core/engine/report/result_report.h"
#include "core/files/file_system.h"
#include "core/text/path_parts.h"

#include <utility>

namespace kaeru {

namespace {

// The logs of a run over `renames`: full paths where the entries stand in
// more than one folder, and room for every entry's two names, taken once.
void prepareLogs(const EngineContext& cx, RunLogs& logs, const Renames& renames) {
    FolderSpread spread;
    for (std::size_t i = 0; i < renames.size() && !spread.many(); ++i)
        spread.add(renames.source(i));
    logs.fullPaths = spread.many();
    std::size_t nameBytes = 0;
    for (std::size_t i = 0; i < renames.size(); ++i) {
        const std::string source = renames.source(i);
        const std::string target = renames.target(i);
        nameBytes += logs.fullPaths ? source.size() + target.size()
                                    : pathName(source).size() + pathName(target).size();
    }
    reserveSuccessLines(cx.texts, logs, renames.size(), nameBytes);
}

} // namespace

Refused planAndAsk(const EngineContext& cx, Collected& run, AgreedPlan& agreed,
                   RunJournal& journal) {
    const TextCatalogue& texts = cx.texts;
    RunPacing pacing(cx, run.sources.size(), 0);
    Plan plan = planRenames(cx.files, *run.names, std::move(run.sources), run.newExt, &pacing);
    if (!plan.unnamed.empty()) {
        // Nothing changes: the reason, and the entries when there are several.
        std::vector<std::string> unnamed;
        for (const UnnamedEntry& u : plan.unnamed)
            unnamed.push_back(u.source);
        const std::string reason = texts[plan.unnamed.front().reason];
        return Refusal{
            run.shape == RequestShape::single ? reason : reason + firstNames(texts, unnamed), ""};
    }
    const Refusal cancelled{texts[text::changeCancelled], "", AtFault::none};
    // Looked at once the plan is made, just before the question, which then
    // has No for its default.
    JournalTrouble found;
    const JournalTrouble* trouble = findJournalTrouble(cx, found) ? &found : nullptr;
    const std::size_t unhandled = run.counted.unhandled;
    agreed.unticked = 0;
    if (plan.size() == 1 && run.kept.empty()) {
        NoQuestionRows none;
        const std::string question =
            planQuestion(texts, plan, run.shape, run.oldExt, run.newExt, unhandled, trouble);
        if (!consents(cx.ui.askWithList(question, none, trouble != nullptr))) return cancelled;
        agreed.plan = std::move(plan);
    } else {
        PlanList list(cx, *run.names, std::move(plan), std::move(run.kept),
                      [&](const PlanCounts& counts) {
                          return planSummary(texts, counts, run.shape, run.oldExt, run.newExt,
                                             unhandled, trouble);
                      });
        if (!consents(cx.ui.askWithList(list.text(), list, trouble != nullptr)) || !list.anyToDo())
            return cancelled;
        agreed.plan = list.plan();
        agreed.unticked = list.counts().unticked;
    }
    journal = runJournal(trouble != nullptr);
    return {};
}

Refused runAgreed(const EngineContext& cx, TakenNames& names, const Plan& plan, RunJournal journal,
                  RunKind kind, const RunCounts& counted) {
    const TextCatalogue& texts = cx.texts;
    const bool single = kind == RunKind::single;
    if (single) cx.ui.setStatusTitle(texts[text::statusPrefix] + texts[text::statusRenaming]);
    const Refusal stopped{texts[text::changeCancelled], "", AtFault::none};

    RunPacing pacing(cx, plan.size(), single ? 0 : text::progress);
    RenamePass pass{cx, journal, names, pacing, {}};
    pass.logs.counts = counted;
    prepareLogs(cx, pass.logs, plan);
    RoadRules rules;
    rules.numbering = &plan.newExt;
    rules.stopsOnClose = !single;
    const RoadEnd end = renameAll(pass, plan, rules);
    finishJournal(cx, journal);
    if (end.refused && end.reached == 0) return stopped;
    const ClosingNotice notice =
        single ? singleNotice(cx, pass.logs.counts, targetPath(plan.sources.front(), plan.newExt),
                              pass.logs.lastRenamedTo)
               : listNotice(texts, pass.logs.counts);
    reportAndTell(cx, std::move(pass.logs), notice);
    return {};
}

Refused runCollected(const EngineContext& cx, Collected run) {
    AgreedPlan agreed;
    RunJournal journal;
    if (Refused refused = planAndAsk(cx, run, agreed, journal)) return refused;
    if (run.enterLastFolder) cx.files.changeFolder(containingFolder(agreed.plan.sources.back()));
    const RunKind kind = run.shape == RequestShape::single ? RunKind::single : RunKind::list;
    RunCounts counted = run.counted;
    counted.unchanged += agreed.unticked;
    return runAgreed(cx, *run.names, agreed.plan, journal, kind, counted);
}

Refused runUndoEntries(const EngineContext& cx) {
    std::size_t unrecorded = 0;
    if (journalOutdated(cx) && unrecordedRenames(cx.files, cx.texts, cx.own, unrecorded)) {
        cx.ui.messageBox(cx.texts[text::journalCutShort] + lineEnd +
                             cx.texts[text::unrecordedCountLabel] + countText(cx.texts, unrecorded),
                         "", styleOk | styleWarningIcon);
        return {};
    }
    JournalRecords entries;
    std::vector<std::size_t> held;
    if (Refused refused = undoEntries(cx, entries, held)) return refused;
    if (!consents(askUndo(cx.texts, cx.ui, entries, held))) return {};

    // An undo takes no numbered name and records nothing of its own: what it
    // could not put back stays in the journal as it was.
    RunJournal noJournal;
    // The folders are read again: the listing seen before the question knows
    // nothing of what was deleted, made or written while it was asked.
    ListedNames names(cx);
    RunPacing pacing(cx, entries.size(), text::undoProgress);
    RenamePass pass{cx, noJournal, names, pacing, {}};
    const UndoRenames renames(entries);
    prepareLogs(cx, pass.logs, renames);
    UndoCheck check(cx, names);
    // What was not put back stays in the journal, with the entries the undo
    // never reached.
    std::vector<bool> left(entries.size(), true);
    struct UndoChecks : EntryChecks {
        UndoChecks(UndoCheck& c, const UndoRenames& r, RunLogs& l, std::vector<bool>& k)
            : check_(c), renames_(r), logs_(l), left_(k) {}
        EntryCheck check(std::size_t i) override { return check_.check(renames_.entry(i), logs_); }
        void after(std::size_t i, bool done) override { left_[renames_.recordOf(i)] = !done; }
        UndoCheck& check_;
        const UndoRenames& renames_;
        RunLogs& logs_;
        std::vector<bool>& left_;
    } checks(check, renames, pass.logs, left);
    RoadRules rules;
    rules.checks = &checks;
    const RoadEnd end = renameAll(pass, renames, rules);

    rewriteJournal(cx, entries, left);
    const ClosingNotice notice =
        undoNotice(cx.texts, pass.logs.counts, entries.size() - end.reached);
    reportAndTell(cx, std::move(pass.logs), notice);
    return {};
}

} // namespace kaeru
