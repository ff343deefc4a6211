#pragma once
// The one question a request asks, built from its plan: each entry as it is
// and as it will be, one a line, as many as the window has room for and then
// how many more; the count; what is unusual about the change; and the
// question itself. The undo's question is built the same way from what it
// will put back. When the text cannot name every entry, the window lists
// them all.

#include "core/app/app_state.h"
#include "core/engine/journal.h"
#include "core/engine/plan.h"
#include "core/engine/request.h"
#include "core/engine/run_pacing.h"
#include "core/engine/user_interface.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kaeru {

// What a request names: one entry, a selection, or one entry and every one
// beside it with the same extension.
enum class RequestShape { single, selection, sameFolder };

struct PlanQuestion {
    std::string text;
    bool listed = false;    // the window lists every entry: the text names fewer
    bool noWayBack = false; // the journal cannot be written: No is the default
};

// The request's question. `lines` is how many lines the window can show;
// `unhandled` counts the names left out because the code page cannot hold
// them.
// `trouble`, when given, is what keeps the journal from being written.
PlanQuestion planQuestion(const AppState& state, const Plan& plan, RequestShape shape,
                          const std::string& oldExt, const std::string& newExt,
                          std::size_t unhandled, std::size_t lines,
                          const JournalTrouble* trouble = nullptr);

// The journal's renames (in the order of the run) as the undo's list shows
// them: each entry's name now and the name it goes back to, last rename
// first.
class UndoRows : public QuestionRows {
  public:
    explicit UndoRows(const JournalRecords& entries) : entries_(entries) {}
    std::size_t size() const override { return entries_.size(); }
    QuestionRow row(std::size_t index) const override;

  private:
    const JournalRecords& entries_;
};

// Asks `question`, with the list of `rows` when it lists every entry.
int ask(UserInterface& ui, const PlanQuestion& question, const QuestionRows& rows);

// The undo's question over the journal's renames.
PlanQuestion undoQuestion(const AppState& state, const JournalRecords& entries, std::size_t lines);

// What a request asks about once its checks have passed.
struct PlanRequest {
    std::vector<std::string> sources; // full paths, in the order of the run: the plan's
    RequestShape shape;
    std::string oldExt; // the named entry's (a single entry, a same-folder run)
    std::string newExt;
    std::size_t unhandled = 0; // names left out for the code page
};

// Plans the request with `names` (of the run's kind, and as the run will
// find them once the plan is made) and
// asks its one question, which also tells of trouble that keeps the journal
// from being written. A refusal at once, with no question, when an entry can
// be given no name; a refusal after a No. Empty on Yes, with `plan` what the
// user agreed to and `journal` the run's journal.
// The plan keeps the window alive by `clock` as a run does.
Refused planAndAsk(const AppState& state, FileSystem& files, UserInterface& ui, TakenNames& names,
                   PlanRequest request, Plan& plan, RunJournal& journal, MsClock clock);

// "old → new", a row as the question's text names it.
std::string rowLine(const TextCatalogue& texts, const QuestionRow& row);

} // namespace kaeru
