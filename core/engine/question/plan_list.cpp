/*
 * Keeps a plan in step with the ticks of a list. Rows run over two vectors, the entries to change
 * first and the kept ones after them. A changed tick goes through setTicks to replan, which makes
 * the plan again and links each ticked entry to its place in it or to the reason it got no name;
 * row and counts read those links, which hold only for the current plan.
 */
#include "core/engine/question/plan_list.h"

#include "core/app/texts.h"
#include "core/files/file_system.h"
#include "core/engine/rename/taken_names.h"
#include "core/text/path_parts.h"

namespace kaeru {

// `newExt_` is copied before `plan` is moved from because it is declared before `plan_`: members
// are initialised in the order of declaration.
PlanList::PlanList(const EngineContext& cx, TakenNames& names, Plan plan,
                   std::vector<KeptEntry> kept, Summary summary)
    : texts_(cx.texts), files_(cx.files), names_(names), newExt_(plan.newExt),
      kept_(std::move(kept)), plan_(std::move(plan)), summary_(std::move(summary)) {
    entries_.reserve(plan_.size());
    for (std::size_t i = 0; i < plan_.size(); ++i) {
        Entry e;
        e.source = plan_.sources[i];
        FolderEntry found;
        e.folder = names_.entryOf(e.source, found) && found.folder;
        e.planned = i;
        entries_.push_back(std::move(e));
    }
}

QuestionRow PlanList::row(std::size_t index) const {
    const TextCatalogue& texts = texts_;
    // With 3 entries and 2 kept ones, index 4 is the second kept one.
    if (index >= entries_.size()) {
        const KeptEntry& k = kept_[index - entries_.size()];
        const std::string name = pathName(k.path);
        return {name, name, pathFolder(k.path), texts[k.state], Tick::none};
    }
    const Entry& e = entries_[index];
    const std::string name = pathName(e.source);
    QuestionRow row{name, name, pathFolder(e.source), "", e.ticked ? Tick::ticked : Tick::unticked};
    // Tested first because an unticked entry's `planned` is left from an earlier plan and may lie
    // past the end of this one.
    if (!e.ticked) {
        row.state = texts[text::untickedState];
    } else if (e.reason != 0) {
        row.state = texts[e.reason];
    } else {
        row.newName = pathName(plan_.target(e.planned));
        const bool numbered = plan_.numbers[e.planned] != 0;
        if (e.folder)
            row.state = texts[numbered ? text::folderNumberedState : text::folderState];
        else if (numbered)
            row.state = texts[text::numberedState];
    }
    return row;
}

void PlanList::setTicks(const std::vector<std::size_t>& indices, bool on) {
    bool changed = false;
    for (std::size_t i : indices) {
        // Kept rows lie past the entries and are skipped, so they cannot be ticked. However many
        // ticks change, the plan is made once.
        if (i >= entries_.size() || entries_[i].ticked == on) continue;
        entries_[i].ticked = on;
        changed = true;
    }
    if (changed) replan();
}

void PlanList::replan() {
    std::vector<std::string> sources;
    sources.reserve(entries_.size());
    for (const Entry& e : entries_)
        if (e.ticked) sources.push_back(e.source);
    // planRenames moves the names back when done, so each new plan starts from the same `names_`.
    plan_ = planRenames(files_, names_, std::move(sources), newExt_);
    // The plan keeps the order of its sources and sets apart those given no
    // name, in the same order.
    std::size_t p = 0;
    std::size_t u = 0;
    for (Entry& e : entries_) {
        e.reason = 0;
        if (!e.ticked) continue;
        // If a, b and c are ticked and b gets no name, the plan holds a and c: a takes place 0, b
        // differs from c and takes the first reason, c takes place 1.
        if (p < plan_.size() && plan_.sources[p] == e.source) {
            e.planned = p++;
        } else if (u < plan_.unnamed.size()) {
            e.reason = plan_.unnamed[u++].reason;
        }
    }
}

PlanCounts PlanList::counts() const {
    PlanCounts c;
    for (const Entry& e : entries_) {
        if (!e.ticked) {
            ++c.unticked;
        } else if (e.reason == 0) {
            ++c.toChange;
            c.numbered += plan_.numbers[e.planned] != 0;
        }
    }
    for (const KeptEntry& k : kept_)
        c.hasNewExt += k.state == text::hasNewExtState;
    return c;
}

} // namespace kaeru
