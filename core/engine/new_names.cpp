#include "core/engine/new_names.h"

#include "core/text/path_parts.h"

namespace kaeru {

std::string targetPath(const std::string& source, const std::string& newExt) {
    return pathWithoutExtension(source) + newExt;
}

std::string numberedPath(const std::string& source, long long n, const std::string& newExt) {
    return pathWithoutExtension(source) + numberOpen + std::to_string(n) + numberClose + newExt;
}

bool fitsPathLimit(const std::string& path) {
    // Both limits are inclusive: 259 bytes pass, 260 do not.
    return path.size() <= longestPath && pathName(path).size() <= longestName;
}

bool pastPathLimit(const std::string& given, const std::string& full) {
    return !fitsPathLimit(full.empty() ? given : full);
}

} // namespace kaeru
