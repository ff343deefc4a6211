#pragma once
// The one question a request asks, built from its plan. One entry is named
// in the text, as it is and as it will be; several are listed, every one
// with its state and a tick, below a summary of the counts. The undo's
// question is built the same way from what it will put back.

#include "core/app/text_catalogue.h"
#include "core/engine/base/user_interface.h"
#include "core/engine/plan/plan.h"
#include "core/engine/question/plan_list.h"
#include "core/engine/record/journal_text.h"
#include "core/engine/record/run_journal.h"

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
std::string planQuestion(const TextCatalogue& texts, const Plan& plan, RequestShape shape,
                         const std::string& oldExt, const std::string& newExt,
                         std::size_t unhandled, const JournalTrouble* trouble = nullptr);

// The text above the list of a request of several entries: it names no
// entry, and gives the count, the change, how many get a numbered name and
// how many stay as they are and why, then the question.
std::string planSummary(const TextCatalogue& texts, const PlanCounts& counts, RequestShape shape,
                        const std::string& oldExt, const std::string& newExt, std::size_t unhandled,
                        const JournalTrouble* trouble = nullptr);

// What the undo will do with each of the journal's renames (in the order of
// the run), as its list shows them: each entry's name now, the name it goes
// back to and its state, last rename first. `left[i]` is the line that says
// why the rename `i` stays as it is, 0 for one put back.
class UndoRows : public QuestionRows {
  public:
    UndoRows(const TextCatalogue& texts, const JournalRecords& entries,
             const std::vector<std::size_t>& left)
        : texts_(texts), entries_(entries), left_(left) {}
    std::size_t size() const override { return entries_.size(); }
    QuestionRow row(std::size_t index) const override;

  private:
    const TextCatalogue& texts_;
    const JournalRecords& entries_;
    const std::vector<std::size_t>& left_;
};

// The undo's question over the journal's renames, with `left` as above: one
// entry named in the text, several in the list with the counts above it.
int askUndo(const TextCatalogue& texts, UserInterface& ui, const JournalRecords& entries,
            const std::vector<std::size_t>& left);

// "old → new", a row as the question's text names it.
std::string rowLine(const TextCatalogue& texts, const QuestionRow& row);

} // namespace kaeru
