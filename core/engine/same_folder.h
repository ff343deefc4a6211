#pragma once
// The same-folder mode: every entry of the request's folder that carries the
// request's old extension changes, after a count the user agrees to.

#include "core/app/app_state.h"
#include "core/engine/list_run.h"
#include "core/engine/request.h"
#include "core/engine/request_validation.h"

#include <string>
#include <vector>

namespace kaeru {

class FileSystem;
class UserInterface;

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
SameFolderList collectSameFolder(const AppState& state, FileSystem& files, const FoundEntry& found,
                                 const std::string& newExt, ListedNames* names = nullptr);

// The rest of a same-folder run once the request passed its checks: the
// listing, the question, the renames, the report and the closing notice.
// Refused when nothing is listed, on any answer but Yes, or when the user
// stopped before the first rename.
Refused runSameFolder(AppState& state, FileSystem& files, UserInterface& ui,
                      const FoundEntry& found, const std::string& newExt, MsClock clock = steadyMs);

} // namespace kaeru
