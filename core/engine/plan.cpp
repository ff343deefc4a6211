#include "core/engine/plan.h"

#include "core/app/texts.h"
#include "core/engine/new_names.h"
#include "core/engine/rename_road.h"
#include "core/text/path_parts.h"

namespace kaeru {

namespace {

// The name `source` will get, or the line that says why it gets none: its
// target when free, the target itself when only the letter case changes, or
// the first free numbered name.
std::size_t nameFor(FileSystem& files, ListedNames& names, const std::string& source,
                    const std::string& newExt, std::string& name) {
    name = targetPath(source, newExt);
    if (pathName(name).empty()) return text::emptyName;
    if (!fitsPathLimit(name)) return text::pathTooLong;
    if (renamesInPlace(files, source, name) || !names.taken(name)) return 0;
    for (long long n = 2; n <= lastNumber; ++n) {
        name = numberedPath(source, n, newExt);
        // Every later number is as long or longer.
        if (!fitsPathLimit(name)) return text::pathTooLong;
        if (!names.taken(name)) return 0;
    }
    return text::noFreeNumber;
}

} // namespace

Plan planRenames(const AppState& state, FileSystem& files, const std::vector<std::string>& sources,
                 const std::string& newExt) {
    Plan plan;
    plan.renames.reserve(sources.size());
    ListedNames names(state, files);
    for (const std::string& source : sources) {
        std::string name;
        const std::size_t reason = nameFor(files, names, source, newExt, name);
        if (reason != 0) {
            plan.unnamed.push_back({source, reason});
            continue;
        }
        names.moved(source, name);
        plan.renames.push_back({source, std::move(name)});
    }
    return plan;
}

std::vector<QuestionRow> questionRows(const std::vector<PlannedRename>& renames) {
    std::vector<QuestionRow> rows;
    rows.reserve(renames.size());
    for (const PlannedRename& r : renames)
        rows.push_back({pathName(r.source), pathName(r.target), pathFolder(r.source)});
    return rows;
}

} // namespace kaeru
