#pragma once
// The list a request's question shows: every entry of the request, those the
// plan renames and those left as they are, each with its state. An entry the
// plan renames carries a tick; unticking it leaves it as it is, and the plan
// is made again at once without it, so that the names of the others follow
// (a name it would have taken goes to the next entry that wants it).

#include "core/app/text_catalogue.h"
#include "core/engine/base/engine_context.h"
#include "core/engine/base/user_interface.h"
#include "core/engine/plan/plan.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kaeru {

class FileSystem;
class TakenNames;

// An entry of a request that stays as it is, and the line of its state.
struct KeptEntry {
    std::string path;
    std::size_t state;
};

// What the text above the list counts.
struct PlanCounts {
    std::size_t toChange = 0; // ticked, with a name
    std::size_t numbered = 0; // of those, with a numbered name
    std::size_t hasNewExt = 0;
    std::size_t unticked = 0;
};

class PlanList : public QuestionRows {
  public:
    using Summary = std::function<std::string(const PlanCounts&)>;
    // `plan` is the plan of every entry to change, made with `names`;
    // `kept` the entries left as they are from the start. `summary` makes
    // the text above the list from the counts.
    PlanList(const EngineContext& cx, TakenNames& names, Plan plan, std::vector<KeptEntry> kept,
             Summary summary);

    std::size_t size() const override { return entries_.size() + kept_.size(); }
    QuestionRow row(std::size_t index) const override;
    void setTicks(const std::vector<std::size_t>& indices, bool on) override;
    std::string text() const override { return summary_(counts()); }
    bool anyToDo() const override { return plan_.size() > 0; }

    // The plan of the ticked entries, in the order of the run.
    const Plan& plan() const { return plan_; }
    PlanCounts counts() const;

  private:
    struct Entry {
        std::string source;
        bool folder = false;
        bool ticked = true;
        std::size_t planned = 0; // its place in the plan, when ticked and named
        std::size_t reason = 0;  // why it gets no name, when ticked but not named
    };
    // Makes the plan of the ticked entries again, as the run will find the
    // folders.
    void replan();

    const TextCatalogue& texts_;
    FileSystem& files_;
    TakenNames& names_;
    std::string newExt_;
    std::vector<Entry> entries_; // in the order of the run
    std::vector<KeptEntry> kept_;
    Plan plan_;
    Summary summary_;
};

} // namespace kaeru
