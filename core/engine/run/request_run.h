#pragma once
// The one road every request takes once its shape has collected its
// entries: plan, ask, journal, rename, report, notice. The single entry, the
// selection and the same-folder run take it from their plan; the undo takes
// it from the journal's renames, with its own check of each entry and no
// numbered names.

#include "core/engine/base/engine_context.h"
#include "core/engine/base/request.h"
#include "core/engine/collect/collected.h"
#include "core/engine/plan/plan.h"
#include "core/engine/record/run_journal.h"
#include "core/engine/rename/taken_names.h"
#include "core/engine/report/closing_notice.h"

#include <string>
#include <vector>

namespace kaeru {

enum class RunKind {
    // One requested entry: the status title says that it is being renamed,
    // and the closing notice names a numbered name given in place of the one
    // asked for.
    single,
    // A selection or a same-folder run: the title counts the progress, a
    // close request stops the run after the entry under way, and the closing
    // notice gives the counts.
    list,
};

// What the user agreed to: the plan of the entries left ticked, and how many
// were unticked.
struct AgreedPlan {
    Plan plan;
    std::size_t unticked = 0;
};

// Plans the collected entries with their names (of the run's kind, and as
// the run will find them once the plan is made) and asks the one question:
// the plain question for one entry, the list of every entry with ticks for
// several.
// A refusal at once, with no question, when an entry can be given no name; a
// refusal after a No. The question also tells of trouble that keeps the
// journal from being written. Empty on Yes, with `plan` what the user agreed
// to and `journal` the run's journal. The plan keeps the window alive as a
// run does.
Refused planAndAsk(const EngineContext& cx, Collected& run, AgreedPlan& agreed,
                   RunJournal& journal);

// The road once the user agreed to `plan`, with the journal its question
// settled: each entry renamed in turn with the names `names` tells taken,
// the report and the closing notice, the counts starting from `counted` (the
// entries left out before the run). Refused when the user would rather not
// rename without a way back, or chose to stop before the first rename:
// nothing was changed.
Refused runAgreed(const EngineContext& cx, TakenNames& names, const Plan& plan, RunJournal journal,
                  RunKind kind, const RunCounts& counted);

// A request whose shape collected its entries, from its plan to its notice.
Refused runCollected(const EngineContext& cx, Collected run);

// The undo of the last run, from its entries to its notice: the question,
// each entry put back with its progress in the status title, the undo's own
// report in place of the run's, what was not put back kept in the journal
// and the counts told. A close request stops it after the entry under way.
// Refused when there is nothing to undo; a No ends it with nothing told.
Refused runUndoEntries(const EngineContext& cx);

} // namespace kaeru
