#pragma once
// First stage of a run: what the request names, where the current folder goes
// and whether the new extension can be used.

#include "core/app/text_catalogue.h"
#include "core/engine/base/engine_context.h"
#include "core/engine/base/request.h"

#include <string>

namespace kaeru {

class FileSystem;
class UserInterface;
struct FolderEntry;

// What validation found the request's path names.
struct FoundEntry {
    std::string path; // full, with its last component as the file system stores it
    std::string oldExt;
    bool folder = false;
};

// Classifies the request's path as a file or a folder, makes the folder that
// holds the entry current and checks the new extension. Fills `found` with
// the entry to rename, or answers why the request is refused.
Refused validateRequest(const EngineContext& cx, const Request& request, FoundEntry& found);

// The checks of the new extension alone: no forbidden character, nothing
// the file system would change or refuse. Answers the refusal when it cannot
// be used.
Refused checkNewExtension(const TextCatalogue& texts, const std::string& newExt,
                          const std::string& caption);

// `full` with its last component as the file system stores it, so that the
// rename changes the extension alone and the stem keeps its spelling: the
// stored letter case, and the long name where `full` ends in the entry's
// short name. A name matched through a wildcard stays as typed.
std::string storedSpelling(FileSystem& files, const std::string& full);

// True for the report, the journal and its mark, the running program file,
// the program folder and every folder that holds it, which no request may
// rename.
// `examined`, where given, is what the file system already told of the entry.
bool isRefusedOwnFile(const EngineContext& cx, const std::string& entry,
                      const FolderEntry* examined = nullptr);

// Holds the program folder current around a request or an undo: at its start,
// so that a typed relative path resolves against the program folder whatever
// folder was visited before, and at its end, so that no folder the request
// entered stays current (Windows refuses to rename a folder that is a
// process's current folder).
class InProgramFolder {
  public:
    explicit InProgramFolder(const EngineContext& cx);
    ~InProgramFolder();
    InProgramFolder(const InProgramFolder&) = delete;
    InProgramFolder& operator=(const InProgramFolder&) = delete;

  private:
    const EngineContext& cx_;
};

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

} // namespace kaeru
