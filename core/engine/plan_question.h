#pragma once
// The one question a request asks, built from its plan. One entry is named
// in the text, as it is and as it will be; several are listed, every one
// with its state and a tick, below a summary of the counts. The undo's
// question is built the same way from what it will put back.

#include "core/app/app_state.h"
#include "core/engine/journal.h"
#include "core/engine/plan.h"
#include "core/engine/plan_list.h"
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

// The text of a request's question about its one entry: the entry as it is
// and as it will be, the count, what is unusual about the change and the
// question. `unhandled` counts the names left out because the code page
// cannot hold them; `trouble`, when given, is what keeps the journal from
// being written.
std::string planQuestion(const AppState& state, const Plan& plan, RequestShape shape,
                         const std::string& oldExt, const std::string& newExt,
                         std::size_t unhandled, const JournalTrouble* trouble = nullptr);

// The text above the list of a request of several entries: it names no
// entry, and gives the count, the change, how many get a numbered name and
// how many stay as they are and why, then the question.
std::string planSummary(const AppState& state, const PlanCounts& counts, RequestShape shape,
                        const std::string& oldExt, const std::string& newExt, std::size_t unhandled,
                        const JournalTrouble* trouble = nullptr);

// What the undo will do with each of the journal's renames (in the order of
// the run), as its list shows them: each entry's name now, the name it goes
// back to and its state, last rename first. `left[i]` is the line that says
// why the rename `i` stays as it is, 0 for one put back.
class UndoRows : public QuestionRows {
  public:
    UndoRows(const AppState& state, const JournalRecords& entries,
             const std::vector<std::size_t>& left)
        : state_(state), entries_(entries), left_(left) {}
    std::size_t size() const override { return entries_.size(); }
    QuestionRow row(std::size_t index) const override;

  private:
    const AppState& state_;
    const JournalRecords& entries_;
    const std::vector<std::size_t>& left_;
};

// The undo's question over the journal's renames, with `left` as above: one
// entry named in the text, several in the list with the counts above it.
int askUndo(const AppState& state, UserInterface& ui, const JournalRecords& entries,
            const std::vector<std::size_t>& left);

// What a request asks about once its checks have passed.
struct PlanRequest {
    std::vector<std::string> sources; // full paths, in the order of the run: the plan's
    RequestShape shape;
    std::string oldExt; // the named entry's (a single entry, a same-folder run)
    std::string newExt;
    std::size_t unhandled = 0;        // names left out for the code page
    std::vector<KeptEntry> kept = {}; // the request's entries left as they are, for the list
};

// What the user agreed to: the plan of the entries left ticked, and how many
// were unticked.
struct AgreedPlan {
    Plan plan;
    std::size_t unticked = 0;
};

// Plans the request with `names` (of the run's kind, and as the run will
// find them once the plan is made) and asks its one question: the plain
// question for one entry, the list of every entry with ticks for several.
// The question also tells of trouble that keeps the journal from being
// written. A refusal at once, with no question, when an entry can be given no
// name; a refusal after a No. Empty on Yes, with `agreed` what the user
// agreed to and `journal` the run's journal.
// The plan keeps the window alive by `clock` as a run does.
Refused planAndAsk(const AppState& state, FileSystem& files, UserInterface& ui, TakenNames& names,
                   PlanRequest request, AgreedPlan& agreed, RunJournal& journal, MsClock clock);

// "old → new", a row as the question's text names it.
std::string rowLine(const TextCatalogue& texts, const QuestionRow& row);

} // namespace kaeru
