#include "core/app/own_files.h"

#include "core/text/path_parts.h"

namespace kaeru {

OwnFiles ownFilesIn(const std::string& folder, const std::string& programFile,
                    const TextCatalogue& texts) {
    OwnFiles own;
    own.folder = folder;
    own.programFile = programFile;
    own.report = joinPath(folder, texts[text::reportFileName]);
    own.journal = joinPath(folder, texts[text::journalFileName]);
    own.outdatedMark = joinPath(folder, texts[text::outdatedMarkFileName]);
    return own;
}

} // namespace kaeru
