#include "core/engine/own_paths.h"

#include "core/engine/file_system.h"
#include "core/engine/journal.h"
#include "core/engine/path_parts.h"

namespace kaeru {

std::vector<std::string> ownPaths(const AppState& state) {
    return {state.messageTable[msg::reportPath], journalPath(state)};
}

bool samePath(FileSystem& files, const std::string& a, const std::string& b) {
    const std::string fullA = files.fullPath(a);
    const std::string fullB = files.fullPath(b);
    return !fullA.empty() && foldCase(fullA) == foldCase(fullB);
}

bool nameTaken(const AppState& state, FileSystem& files, const std::string& path) {
    if (files.exists(path)) return true;
    for (const std::string& own : ownPaths(state)) {
        if (samePath(files, path, own)) return true;
    }
    return false;
}

} // namespace kaeru
