#pragma once
// The file system as start-up and the extension change engine see it. The
// Win32 layer answers it on a real disk; tests script it in memory.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kaeru {

// What a folder listing returns: entries that are not folders, or folders.
enum class EntryKind { files, folders };

// Which entry a path names, as the file system tells entries apart: the
// serial number of its volume and its index there. It stays with the entry
// through a rename in its folder, and no other spelling of the path changes
// it.
struct EntryId {
    std::uint32_t volume = 0;
    std::uint64_t index = 0;
    bool operator==(const EntryId& o) const { return volume == o.volume && index == o.index; }
    bool operator!=(const EntryId& o) const { return !(*this == o); }
};

// What tells an entry apart beside its identity, where the identity alone
// may not (a file index that a new file is given again, or one that moves
// with the entry's directory slot): its creation time, and for a file its
// size and last-write time (file times in 100-nanosecond units). A rename
// changes none of them.
struct EntryStamp {
    std::int64_t created = 0;
    std::int64_t written = 0; // files only
    std::int64_t size = 0;    // files only
    bool operator==(const EntryStamp& o) const {
        return created == o.created && written == o.written && size == o.size;
    }
    bool operator!=(const EntryStamp& o) const { return !(*this == o); }
};

// One entry of a folder's listing, with its identity and its stamp.
struct FolderEntry {
    std::string name; // the last component, as stored
    EntryId id;
    bool folder = false;
    EntryStamp stamp; // a folder's with its creation time alone
};

// Why a rename failed, as far as the program tells reasons apart, and the
// system's own code for it.
enum class RenameFailure { unknown, inUse, accessDenied, notFound, nameTooLong, other };
struct RenameError {
    RenameFailure kind = RenameFailure::unknown;
    unsigned long code = 0;
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // The files that are code page 932 whatever the program's own text is
    // (the report, the journal of an earlier release) are converted here.
    // `text` in code page 932, one "?" for each character the code page
    // lacks, never a look-alike.
    virtual std::string codePage932Of(const std::string& text) { return text; }
    // Code page 932 `bytes` as the program's text; false when they are not
    // valid in the code page.
    virtual bool fromCodePage932(const std::string& bytes, std::string& text) {
        text = bytes;
        return true;
    }

    // Size in bytes of the file at `path`, or -1 when no file can be opened
    // there for reading (absent, a folder, locked or denied).
    virtual long long probeSize(const std::string& path) = 0;
    // Number of folders whose names match the wildcard `pattern`, "." and ".."
    // not counted; 0 when the search itself fails.
    virtual int countFolders(const std::string& pattern) = 0;
    // Names (last components only) of the entries of one kind whose names
    // match the wildcard `pattern`, in the system's order; "." and ".." never,
    // hidden and system entries included. Empty when the search fails. A name
    // that code page 932 cannot hold exactly is left out and, with
    // `unhandled`, given there as a reader would recognise it: in the code
    // page, with "?" for each character it lacks.
    virtual std::vector<std::string> listNames(const std::string& pattern, EntryKind kind,
                                               std::vector<std::string>* unhandled = nullptr) = 0;
    // Every entry of the folder `folder` (full, with its trailing separator)
    // with its identity and stamp, in one listing, in the system's order,
    // each handed to `take` as it is read rather than all held at once, for
    // a caller that keeps only part of each: "." and ".." never, names that
    // code page 932 cannot hold exactly left out and, with `takeUnhandled`,
    // handed there with their kind as a reader would recognise them ("?" for
    // each character the code page lacks). False when it cannot be listed.
    using TakeEntry = std::function<void(FolderEntry&)>;
    virtual bool eachFolderEntry(const std::string& folder, const TakeEntry& take,
                                 const TakeEntry* takeUnhandled = nullptr) = 0;
    // Makes `path` (relative to the current folder) the current folder.
    virtual bool changeFolder(const std::string& path) = 0;
    // `path` resolved against the current folder; empty when it cannot be.
    virtual std::string fullPath(const std::string& path) = 0;
    // Renames an entry in place; never replaces an existing entry.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    // Why the last rename that failed did; unknown when it cannot be told.
    virtual RenameError lastRenameError() { return {}; }
    // True when both paths name one and the same existing entry.
    virtual bool sameEntry(const std::string& a, const std::string& b) = 0;
    // The identity of the entry at `path`; false when none can be read there.
    virtual bool identify(const std::string& path, EntryId& id) = 0;
    // The identity, kind and stamp of the entry at `path`, as a listing of
    // its folder shows them; false when none can be read there.
    virtual bool examine(const std::string& path, FolderEntry& entry) = 0;
    // False when the volume holding `path` may give an entry another index
    // through a rename (FAT and exFAT make it from the position of the
    // directory entry); true when it keeps them, or cannot be told.
    virtual bool indexSurvivesRename(const std::string& path) = 0;
    // True when any entry (file or folder) stands at `path`.
    virtual bool exists(const std::string& path) = 0;
    // The spelling of the last component of `path` as stored; empty when absent.
    virtual std::string storedName(const std::string& path) = 0;
    // Puts a file holding exactly `bytes` at `path`, whole or not at all: a
    // failed write leaves the earlier file as it was, never a part of it.
    virtual bool writeFile(const std::string& path, const std::string& bytes) = 0;
    // Appends every byte at the end of the file, creating it when absent. The
    // bytes are with the system when it returns: they outlive the process.
    virtual bool appendFile(const std::string& path, const std::string& bytes) = 0;
    // The whole content of the file; false when it cannot be read.
    // At most `limit` bytes from its start, when given.
    virtual bool readFile(const std::string& path, std::string& bytes,
                          std::size_t limit = static_cast<std::size_t>(-1)) = 0;
    // Deletes the file; true also when none stood there.
    virtual bool removeFile(const std::string& path) = 0;
    // Whether the file at `path` could be replaced now, without touching it:
    // it can be opened for writing and deleted, or, where none stands, made.
    // `why` tells what stands in the way when not.
    virtual bool canReplace(const std::string& path, RenameError& why) {
        (void)path;
        (void)why;
        return true;
    }
};

} // namespace kaeru
