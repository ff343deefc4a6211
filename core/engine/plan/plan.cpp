#include "core/engine/plan/plan.h"

#include "core/app/texts.h"
#include "core/engine/rename/new_names.h"
#include "core/engine/rename/taken_names.h"
#include "core/engine/base/run_pacing.h"
#include "core/text/path_parts.h"

namespace kaeru {

namespace {

static_assert(lastNumber <= UINT16_MAX, "a plan holds every number");

} // namespace

std::string Plan::target(std::size_t i) const {
    return numbers[i] == 0 ? targetPath(sources[i], newExt)
                           : numberedPath(sources[i], numbers[i], newExt);
}

Plan planRenames(FileSystem& files, TakenNames& names, std::vector<std::string> sources,
                 const std::string& newExt, RunPacing* pacing) {
    Plan plan;
    plan.newExt = newExt;
    plan.numbers.reserve(sources.size());
    // The entries given a name move down over those given none.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const ChosenName chosen = chooseName(files, names, sources[i], newExt, pacing);
        if (chosen.reason != 0) {
            plan.unnamed.push_back({std::move(sources[i]), chosen.reason});
            continue;
        }
        names.moved(sources[i], chosen.path);
        plan.numbers.push_back(static_cast<std::uint16_t>(chosen.number));
        if (kept != i) sources[kept] = std::move(sources[i]);
        ++kept;
        if (pacing) pacing->entryDone(i + 1);
    }
    sources.resize(kept);
    plan.sources = std::move(sources);
    // Last first, so that a name an earlier entry left and a later one took
    // goes back to the earlier one.
    for (std::size_t i = plan.size(); i-- > 0;)
        names.moved(plan.target(i), plan.sources[i]);
    return plan;
}

} // namespace kaeru
