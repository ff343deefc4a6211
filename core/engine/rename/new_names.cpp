#include "core/engine/rename/new_names.h"

#include "core/app/texts.h"
#include "core/engine/base/free_number.h"
#include "core/engine/base/run_pacing.h"
#include "core/engine/rename/taken_names.h"
#include "core/files/file_system.h"
#include "core/text/path_parts.h"
#include "core/text/utf.h"

namespace kaeru {

std::string targetPath(const std::string& source, const std::string& newExt) {
    return pathWithoutExtension(source) + newExt;
}

std::string numberedPath(const std::string& source, long long n, const std::string& newExt) {
    return pathWithoutExtension(source) + numberOpen + std::to_string(n) + numberClose + newExt;
}

bool fitsPathLimit(const std::string& path) {
    return utf16Units(path) <= longestPath && utf16Units(pathName(path)) <= longestName;
}

bool pastPathLimit(const std::string& given, const std::string& full) {
    return !fitsPathLimit(full.empty() ? given : full);
}

std::size_t unusableName(const std::string& path) {
    if (pathName(path).empty()) return text::emptyName;
    if (!fitsPathLimit(path)) return text::pathTooLong;
    return 0;
}

bool renamesInPlace(FileSystem& files, const std::string& source, const std::string& target) {
    return sameName(pathName(source), pathName(target)) && files.sameEntry(source, target);
}

ChosenName freeNumberedName(TakenNames& names, const std::string& source, const std::string& newExt,
                            long long from, RunPacing* pacing) {
    ChosenName chosen;
    NumberIs found;
    const long long n = searchNumbers(
        from, lastNumber,
        [&](long long k) {
            chosen.path = numberedPath(source, k, newExt);
            if (!fitsPathLimit(chosen.path)) return NumberIs::past;
            if (!names.taken(chosen.path)) return NumberIs::free;
            if (pacing) pacing->step();
            return NumberIs::taken;
        },
        found);
    if (found == NumberIs::free)
        chosen.number = n;
    else
        chosen.reason = found == NumberIs::past ? text::pathTooLong : text::noFreeNumber;
    return chosen;
}

ChosenName chooseName(FileSystem& files, TakenNames& names, const std::string& source,
                      const std::string& newExt, RunPacing* pacing) {
    ChosenName chosen{targetPath(source, newExt)};
    chosen.reason = unusableName(chosen.path);
    if (chosen.reason != 0 || renamesInPlace(files, source, chosen.path) ||
        !names.taken(chosen.path))
        return chosen;
    return freeNumberedName(names, source, newExt, 2, pacing);
}

} // namespace kaeru
