#pragma once
// First stage of a run: what the request names, where the current folder goes
// and whether the new extension can be used.

#include "core/app/app_state.h"

#include <string>

namespace kaeru {

class FileSystem;
class UserInterface;
struct FolderEntry;

// Classifies `path` as a file or a folder, sets `oldExt` and `folderMode`,
// makes the folder that holds the entry current and checks `newExt`. Returns
// the full path of the entry to rename. A refused request returns an empty
// text after its notice, with `oldExt` empty and `folderMode` 0.
std::string validateRequest(AppState& state, FileSystem& files, UserInterface& ui,
                            const std::string& path, const std::string& newExt);

// The checks of the new extension alone: no forbidden character, nothing
// the file system would change or refuse. Shows the refusal and answers
// false when it cannot be used.
bool newExtensionUsable(const AppState& state, UserInterface& ui, const std::string& newExt,
                        const std::string& caption);

// Asks whether to go on when `newExt` does not start with a dot; true when it
// does, or on Yes. After a No, says that nothing was changed. With one
// `entry` (empty for several) the question names what it will be called.
bool agreesToNoLeadingDot(const AppState& state, UserInterface& ui, const std::string& entry,
                          const std::string& newExt, const std::string& caption);

// `full` with its last component as the file system stores it, so that the
// rename changes the extension alone and the stem keeps its spelling: the
// stored letter case, and the long name where `full` ends in the entry's
// short name. A name matched through a wildcard stays as typed.
std::string storedSpelling(FileSystem& files, const std::string& full);

// True for the journal, the running program file and the program folder
// itself, which no request may rename; the report may be renamed (it is then
// written anew).
// `examined`, where given, is what the file system already told of the entry.
bool isRefusedOwnFile(const AppState& state, FileSystem& files, const std::string& entry,
                      const FolderEntry* examined = nullptr);

// Holds the program folder current around a request or an undo: at its start,
// so that a typed relative path resolves against the program folder whatever
// folder was visited before, and at its end, so that no folder the request
// entered stays current (Windows refuses to rename a folder that is a
// process's current folder).
class InProgramFolder {
  public:
    InProgramFolder(const AppState& state, FileSystem& files);
    ~InProgramFolder();
    InProgramFolder(const InProgramFolder&) = delete;
    InProgramFolder& operator=(const InProgramFolder&) = delete;

  private:
    const AppState& state_;
    FileSystem& files_;
};

// Forgets what validation derived from the request (`oldExt`, `folderMode`):
// every request that ends without renaming anything ends here.
void endRequest(AppState& state);

// The one-character wildcard, refused in a requested path.
constexpr char oneCharWildcard[] = "?";

// The forbidden character of `newExt` that comes first in the list of
// forbidden characters (not in `newExt`); empty when there is none.
std::string firstInvalidExtChar(const std::string& newExt);

// The text line of the notice refusing a new extension that the file system
// would change (it drops a trailing dot or blank, so the name on disk would
// differ from the one reported) or refuse (a control character); 0 when it
// can be used.
std::size_t changedByFileSystemLine(const std::string& newExt);

// The question whether to go on with a new extension that does not begin
// with a dot (message 26), with a line that names what `entry` will be
// called: "a.txt" with "txt" becomes "atxt".
std::string noLeadingDotQuestion(const AppState& state, const std::string& entry,
                                 const std::string& newExt);

// "［old］→［new］", the caption of the questions about the extension.
std::string extChangeCaption(const TextCatalogue& texts, const std::string& oldExt,
                             const std::string& newExt);

} // namespace kaeru
