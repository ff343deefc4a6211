#include "core/engine/plan.h"

#include "core/app/texts.h"
#include "core/engine/new_names.h"
#include "core/engine/rename_road.h"
#include "core/engine/run_pacing.h"
#include "core/text/path_parts.h"

namespace kaeru {

namespace {

static_assert(lastNumber <= UINT16_MAX, "a plan holds every number");

// The name `source` will get, or the line that says why it gets none: its
// target when free, the target itself when only the letter case changes, or
// the first free numbered name (`number`, else 0).
std::size_t nameFor(FileSystem& files, TakenNames& names, const std::string& source,
                    const std::string& newExt, RunPacing* pacing, std::string& name,
                    std::uint16_t& number) {
    number = 0;
    name = targetPath(source, newExt);
    if (pathName(name).empty()) return text::emptyName;
    if (!fitsPathLimit(name)) return text::pathTooLong;
    if (renamesInPlace(files, source, name) || !names.taken(name)) return 0;
    for (long long n = 2; n <= lastNumber; ++n) {
        name = numberedPath(source, n, newExt);
        // Every later number is as long or longer.
        if (!fitsPathLimit(name)) return text::pathTooLong;
        if (!names.taken(name)) {
            number = static_cast<std::uint16_t>(n);
            return 0;
        }
        if (pacing) pacing->step();
    }
    return text::noFreeNumber;
}

} // namespace

std::string Plan::target(std::size_t i) const {
    return numbers[i] == 0 ? targetPath(sources[i], newExt)
                           : numberedPath(sources[i], numbers[i], newExt);
}

Plan plainTargets(std::vector<std::string> sources, const std::string& newExt) {
    Plan plan;
    plan.numbers.assign(sources.size(), 0);
    plan.sources = std::move(sources);
    plan.newExt = newExt;
    return plan;
}

Plan planRenames(FileSystem& files, TakenNames& names, std::vector<std::string> sources,
                 const std::string& newExt, RunPacing* pacing) {
    Plan plan;
    plan.newExt = newExt;
    plan.numbers.reserve(sources.size());
    // The entries given a name move down over those given none.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        std::string name;
        std::uint16_t number = 0;
        const std::size_t reason = nameFor(files, names, sources[i], newExt, pacing, name, number);
        if (reason != 0) {
            plan.unnamed.push_back({std::move(sources[i]), reason});
            continue;
        }
        names.moved(sources[i], name);
        plan.numbers.push_back(number);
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
