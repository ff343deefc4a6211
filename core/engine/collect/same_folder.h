#pragma once
// The same-folder mode: every entry of the request's folder that carries the
// request's old extension changes, after a count the user agrees to.

#include "core/engine/base/engine_context.h"
#include "core/engine/base/request.h"
#include "core/engine/collect/collected.h"
#include "core/engine/collect/request_validation.h"
#include "core/engine/rename/taken_names.h"

#include <string>
#include <vector>

namespace kaeru {

struct SameFolderList {
    std::vector<std::string> toChange;  // full paths, in the listing's order
    std::vector<std::string> unchanged; // full paths of the entries whose name the change
                                        // would not alter
    std::vector<std::string> unhandled; // names code page 932 cannot hold, left as they
                                        // are: as a reader would recognise them
};

// Lists the current folder, the one that holds the entry `found`, for the
// entries of its kind (files, or folders beside a folder) that carry its old
// extension as their real extension (letter case aside), or no extension at
// all when it has none. The program's own files are never listed. The listing
// becomes the folder's in `names`, so that the run lists it no second time.
SameFolderList collectSameFolder(const EngineContext& cx, const FoundEntry& found,
                                 const std::string& newExt, ListedNames* names = nullptr);

// The same-folder run's entries once the request passed its checks, its
// folder's names from that one listing. Refused when nothing is listed.
Refused sameFolderEntries(const EngineContext& cx, const FoundEntry& found,
                          const std::string& newExt, Collected& run);

} // namespace kaeru
