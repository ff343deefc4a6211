/*
 * Derives the report, journal and mark paths from one folder and the catalogue's file names.
 */
#include "core/app/own_files.h"

#include "core/text/path_parts.h"

namespace kaeru {

OwnFiles ownFilesIn(const std::string& folder, const std::string& programFile,
                    const TextCatalogue& texts) {
    // Values follow the member order of OwnFiles; the identity members keep their defaults, so
    // programIdKnown starts false.
    return {folder, programFile, joinPath(folder, texts[text::reportFileName]),
            joinPath(folder, texts[text::journalFileName]),
            joinPath(folder, texts[text::outdatedMarkFileName])};
}

} // namespace kaeru
