#pragma once
// A run over a list of entries: each renamed in turn on the one road, paced
// by time, with one journal, one report and one closing notice. A single
// request is a run over a list of one.

#include "core/app/texts.h"
#include "core/engine/closing_notice.h"
#include "core/engine/plan.h"
#include "core/engine/rename_road.h"
#include "core/engine/request.h"
#include "core/engine/run_pacing.h"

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

// Renames `entries` (full paths) in order, each to its target with `newExt`
// or to a free numbered name. A list stops before the next entry once a close
// request has arrived (counted as stopped); any run stops when the journal
// could not take a rename and the user chose to stop. False when that
// happened before anything was renamed.
bool renameList(RenamePass& pass, const std::vector<std::string>& entries,
                const std::string& newExt, RunKind kind = RunKind::list);

// The same for a plan: each entry to the name the plan gave it. The road
// still decides at each rename: a name taken since the plan was made sends
// the entry on to the next free number.
bool renamePlan(RenamePass& pass, const Plan& plan, RunKind kind = RunKind::list);

// The renames of a run over `entries` (full paths) once the user agreed: the
// journal, each entry on the one road with the names `names` tells taken, the
// pacing, the report and the closing notice, with the counts starting from
// `counted` (the entries left out before the run). Refused when the user would rather not rename
// without a way back, or chose to stop before the first rename: nothing was changed.
Refused runOverList(AppState& state, FileSystem& files, UserInterface& ui,
                    const std::vector<std::string>& entries, const std::string& newExt,
                    const RunCounts& counted, TakenNames& names, RunKind kind = RunKind::list,
                    MsClock clock = steadyMs);

// The same over the renames of a plan the user agreed to, with the journal
// its question settled; the report lists `unhandled`, the names left as they
// are for the code page.
Refused runPlan(AppState& state, FileSystem& files, UserInterface& ui, const Plan& plan,
                RunJournal journal, const RunCounts& counted, TakenNames& names, RunKind kind,
                MsClock clock, const std::vector<std::string>& unhandled = {});

} // namespace kaeru
