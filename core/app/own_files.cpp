#include "core/app/own_files.h"

#include "core/engine/path_parts.h"

namespace kaeru {

OwnFiles ownFilesIn(const std::string& folder, const std::string& programFile,
                    const std::string& reportName, const std::string& journalName) {
    return {folder, programFile, joinPath(folder, reportName), joinPath(folder, journalName)};
}

} // namespace kaeru
