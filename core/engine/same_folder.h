#pragma once
// The same-folder mode: every entry of the request's folder that carries the
// request's old extension changes, after a count the user agrees to.

#include "core/app/app_state.h"
#include "core/engine/list_run.h"

#include <string>
#include <vector>

namespace kaeru {

class FileSystem;
class UserInterface;

struct SameFolderList {
    std::vector<std::string> toChange;  // full paths, in the listing's order
    std::size_t unchanged = 0;          // entries whose name the change would not alter
    std::vector<std::string> unhandled; // names code page 932 cannot hold, left as they
                                        // are: as a reader would recognise them
};

// Lists the current folder, the one that holds `entry`, for the entries of
// the request's kind (files, or folders in folder mode) that carry `oldExt`
// as their real extension (letter case aside), or no extension at all when
// `oldExt` is empty. The program's own files are never listed. The listing
// becomes the folder's in `names`, so that the run lists it no second time.
SameFolderList collectSameFolder(const AppState& state, FileSystem& files, const std::string& entry,
                                 const std::string& newExt, ListedNames* names = nullptr);

// The question before anything changes: how many entries, from which
// extension to which, the first few names, and how many are left as they are
// because their names hold characters the program cannot handle.
std::string countQuestion(const AppState& state, const SameFolderList& list,
                          const std::string& newExt);

// How many names the count question shows before "and N more".
constexpr std::size_t namesShown = 5;

// The first few of `paths`, a line each (their last components alone with
// `namesOnly`), then "and N more" when there are more; each line starts with
// CR LF.
std::string firstNames(const AppState& state, const std::vector<std::string>& paths,
                       bool namesOnly = true);

// The rest of a same-folder run once the request passed its checks: the
// listing, the question, the renames, the report and the closing notice.
void runSameFolder(AppState& state, FileSystem& files, UserInterface& ui, const std::string& entry,
                   const std::string& newExt, MsClock clock = steadyMs);

// The renames of a run over `entries` (full paths) once the user agreed: the
// journal, each entry on the one road with the names `names` tells taken,
// the progress, the report and the closing notice with the counts, starting
// from `counted` (the entries left out before the run).
void runOverList(AppState& state, FileSystem& files, UserInterface& ui,
                 const std::vector<std::string>& entries, const std::string& newExt,
                 const RunCounts& counted, TakenNames& names, MsClock clock = steadyMs);

} // namespace kaeru
