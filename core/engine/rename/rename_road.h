#pragma once
// The one road every rename takes, in a single request, a run over a list of
// entries and an undo alike: the pair is recorded in the journal, the rename
// is tried, a failure is recorded after it, and the outcome goes into the
// run's log. A change of letter case alone renames the entry in place; any
// other name that is taken sends the entry on to a numbered name.

#include "core/engine/base/engine_context.h"
#include "core/engine/base/run_pacing.h"
#include "core/engine/record/run_journal.h"
#include "core/engine/rename/taken_names.h"
#include "core/engine/report/run_log.h"

#include <cstddef>
#include <string>

namespace kaeru {

// What one pass of renames carries from entry to entry.
struct RenamePass {
    const EngineContext& cx;
    RunJournal& journal;
    TakenNames& names;
    RunPacing& pacing;
    RunLogs logs;
};

// The renames a run takes, one entry after another: where each entry stands
// and the name it goes to.
class Renames {
  public:
    virtual ~Renames() = default;
    virtual std::size_t size() const = 0;
    virtual std::string source(std::size_t i) const = 0;
    virtual std::string target(std::size_t i) const = 0;
};

enum class EntryOutcome {
    renamed,
    failed,
    refused, // the journal could not take the rename and the user chose to stop
};

// Renames `source` to `target`. When `target` is taken by another entry and
// `newExt` is given, the entry takes the first free numbered name formed with
// it instead, each taken one passed over a step of the run's pacing; without
// `newExt` it fails. Logs the outcome, except when the
// journal refused: then nothing was renamed or logged.
EntryOutcome renameEntry(RenamePass& pass, const std::string& source, const std::string& target,
                         const std::string* newExt);

// What a shape's own check of an entry, made just before its rename, found.
enum class EntryCheck {
    rename, // it goes on to its rename
    left,   // it stays where it is; the check logged why
    done,   // nothing is left to do for it
};

// A shape's own part in the road: its check of entry `i` before its rename
// (by default every entry goes on to it), and its note after it of whether
// the entry was renamed or needed nothing.
class EntryChecks {
  public:
    virtual ~EntryChecks() = default;
    virtual EntryCheck check(std::size_t i) {
        (void)i;
        return EntryCheck::rename;
    }
    virtual void after(std::size_t i, bool done) {
        (void)i;
        (void)done;
    }
};

// How the road takes the entries of one run.
struct RoadRules {
    // The new extension of the numbered names an entry whose target is taken
    // goes on to; none: such an entry fails.
    const std::string* numbering = nullptr;
    // A close request stops the run before the next entry (counted as
    // stopped).
    bool stopsOnClose = true;
    // The shape's own part; none: every entry goes on to its rename.
    EntryChecks* checks = nullptr;
};

// Where the road ended.
struct RoadEnd {
    std::size_t reached = 0; // entries taken, in order
    bool refused = false;    // the journal could not take a rename and the user chose to stop
};

// Takes each of `renames` in order on the road, paced by the pass: the
// shape's check, the rename, the shape's note of it.
RoadEnd renameAll(RenamePass& pass, const Renames& renames, const RoadRules& rules);

} // namespace kaeru
