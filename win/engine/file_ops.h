#pragma once
// The file-system operations behind the host: thin wrappers over the wide
// Win32 calls. Paths are the program's text, made wide for each call and
// names read back from the system made text again, both by the one
// conversion (win/runtime/wide_text.h). None of them throws; failures come
// back as -1, 0, false or "".

#include "core/files/file_system.h"
#include "win/runtime/scoped_win.h"

#include <functional>
#include <string>
#include <vector>

namespace kaeru::win {

// Size of the file at `path` when it can be opened for reading (others may
// still read and write it); -1 for an absent path, a folder, a file locked or
// denied to us, and an empty path.
long long probeSize(const std::string& path);

// Number of folders that FindFirstFileW/FindNextFileW report for `pattern`
// exactly as written, "." and ".." not counted, also those whose names the
// program's text cannot hold; 0 when the search fails (empty text, a trailing
// backslash, a drive root).
int countFolders(const std::string& pattern);

// Names of the entries of one kind that match `pattern`, in the system's order; "." and ".."
// never, hidden and system entries included. A name that the program's text
// cannot hold exactly is left out, and given in `unhandled` as shown to a
// reader: its nearest spelling could name another entry.
std::vector<std::string> listNames(const std::string& pattern, EntryKind kind,
                                   std::vector<std::string>* unhandled = nullptr);

// Every entry of `folder` with its identity, each handed to `take` as it is
// read: one enumeration of the folder that carries each entry's file index,
// and the folder's volume serial, read once (asking each entry for its
// identity costs a volume query each). With `takeUnhandled`, the names the
// program's text cannot hold go there, as shown to a reader.
bool eachFolderEntry(const std::string& folder, const std::function<void(FolderEntry&)>& take,
                     const std::function<void(FolderEntry&)>* takeUnhandled = nullptr);

// Makes `path` the current folder; false when it cannot.
bool changeFolder(const std::string& path);

// `path` resolved against the current folder; "" on failure.
std::string fullPath(const std::string& path);

// Renames a file or folder in place; fails rather than replace an existing
// entry at `to`.
bool rename(const std::string& from, const std::string& to);

// True when `a` and `b` both name one existing file or folder (same volume,
// same file index), whatever their spellings.
bool sameEntry(const std::string& a, const std::string& b);
// The volume serial and file index of the entry at `path`, file or folder.
bool identify(const std::string& path, EntryId& id);
// The identity, kind and stamp of the entry at `path`, file or folder.
bool examine(const std::string& path, FolderEntry& entry);
// False when `path` is on a FAT or exFAT volume (by the file system's name),
// whose file IDs are the positions of directory entries: a rename that needs
// more directory slots moves the entry and its ID. True otherwise, and when
// the volume cannot be asked.
bool indexSurvivesRename(const std::string& path);

// True when a file or folder stands at `path`.
bool exists(const std::string& path);

// The last component of `path` spelled as the file system stores it; "" when
// nothing stands there, or when the stored name cannot be held exactly.
std::string storedName(const std::string& path);

// Puts a file holding exactly `bytes` at `path`, whole or not at all: the
// bytes go to a new file beside it, which then replaces the old one. False
// when any step fails; the old file is then left as it was and no temporary
// file stays behind.
bool writeFile(const std::string& path, const std::string& bytes);

// Appends all of the bytes at the end of a file, creating it when absent.
// Keeps one file open between appends, so a run that appends a line per
// rename opens its journal once rather than once a line. Each append is
// handed to the system before it returns, so it survives the end of the
// process; others may read, replace or remove the file meanwhile.
class FileAppender {
  public:
    bool append(const std::string& path, const std::string& bytes);
    void close();

  private:
    std::string path_;
    ScopedHandle file_;
};

// The whole content of the file at `path`; false when it cannot be read.
bool readFile(const std::string& path, std::string& bytes,
              std::size_t limit = static_cast<std::size_t>(-1));

// Deletes the file at `path`; true also when nothing stands there.
bool removeFile(const std::string& path);

// Whether the file at `path` could be written and deleted now, or made where
// none stands; nothing on disk changes. The reason is in GetLastError.
bool canReplace(const std::string& path);

} // namespace kaeru::win
