#pragma once
// How a run learns whether a name is taken: by a probe of each name, or from
// one listing of each folder, kept up to date by the run's own renames.

#include "core/engine/base/engine_context.h"
#include "core/files/file_system.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace kaeru {

// How a pass learns whether a name is taken. A name it thinks free that
// turns out taken only makes the rename fail (a rename never replaces), and
// the entry then looks further.
class TakenNames {
  public:
    virtual ~TakenNames() = default;
    // True when an entry stands at `path` or it is one of the program's own.
    virtual bool taken(const std::string& path) = 0;
    // A rename moved an entry from one full path to another.
    virtual void moved(const std::string& from, const std::string& to) {
        (void)from;
        (void)to;
    }
    // A try found `path` taken although it was thought free.
    virtual void found(const std::string& path) { (void)path; }
    // The identity, kind and stamp of the entry at `path`, for its journal
    // line and the undo's check; false when nothing can be read there.
    virtual bool entryOf(const std::string& path, FolderEntry& entry) = 0;
    // The same as the disk shows it now, for the journal line written just
    // before the entry's rename: a file saved again since the question is
    // recorded as it is renamed. Where nothing can be read now, what the run
    // knew of it.
    virtual bool currentEntryOf(const std::string& path, FolderEntry& entry) = 0;
};

// Asks the file system about every name, one probe each.
class ProbedNames : public TakenNames {
  public:
    explicit ProbedNames(const EngineContext& cx) : cx_(cx) {}
    bool taken(const std::string& path) override;
    bool entryOf(const std::string& path, FolderEntry& entry) override;
    bool currentEntryOf(const std::string& path, FolderEntry& entry) override;

  private:
    const EngineContext& cx_;
};

// The names each folder of the run holds, with what the listing shows of
// their entries, kept up to date by the run's own renames: a name taken
// earlier in the run is never handed to a later entry, and an entry's
// identity and stamp cost no query of their own. With `listFolders` each
// folder is read from one listing when the run first renames there, so that
// a free name costs no probe; without, a name not known is probed, for runs
// over a few entries of large folders, whose entries are made known first.
class ListedNames : public TakenNames {
  public:
    explicit ListedNames(const EngineContext& cx, bool listFolders = true)
        : cx_(cx), listFolders_(listFolders) {}
    bool taken(const std::string& path) override;
    void moved(const std::string& from, const std::string& to) override;
    void found(const std::string& path) override;
    bool entryOf(const std::string& path, FolderEntry& entry) override;
    // A folder listed before the renames began is read again, once, at its
    // first journal line: one listing of the folder costs far less than a
    // query of each entry.
    bool currentEntryOf(const std::string& path, FolderEntry& entry) override;
    // Makes what a probe showed of the entry at `path` known.
    void know(const std::string& path, const FolderEntry& entry);
    // Keeps the name of `path` taken, its entry to be read again when it is
    // asked for.
    void forget(const std::string& path);
    // Takes `entry` as one of the listing of `folder` (spelled as the run's
    // paths spell it), before the run asks anything about that folder: the
    // folder counts as listed from its first entry on.
    void adopt(const std::string& folder, const FolderEntry& entry);

  private:
    // Held for every name of a listed folder: its fields are laid out so
    // that none pads another.
    struct Name {
        Name() = default;
        explicit Name(const FolderEntry& entry)
            : stamp(entry.stamp), index(entry.id.index), volume(entry.id.volume), known(true),
              folder(entry.folder) {}
        EntryStamp stamp;
        std::uint64_t index = 0;
        std::uint32_t volume = 0;
        bool known = false; // false for a name taken but not read: an own file, a failed try
        bool folder = false;
        bool readAgain = false; // shown by the read since the renames began
    };
    using Names = std::unordered_map<std::string, Name>; // by the key of the name
    // The key of the last component of `path`: one for every spelling that
    // the file system takes for one name.
    static std::string keyOf(const std::string& path);
    struct Folder {
        bool listed = false;    // the names are all the folder holds
        bool twinsRead = false; // the folder was read for names told apart by letter case
        bool current = false;   // listed, or read again, since the renames began
        bool readAgain = false; // the read since the renames began was tried
        Names names;
        // In a folder that tells letter case apart, the entries whose names
        // differ from another's in letter case alone (b.txt and B.TXT), by
        // their names as stored: each keeps its own identity and stamp.
        Names twins;
    };
    Folder& folderOf(const std::string& folder);
    // Makes what the listing or a probe showed of `entry` known in `f`
    // (`folder`): a name that another entry already holds in another letter
    // case has the folder read once for all such names.
    void put(Folder& f, const std::string& folder, const FolderEntry& entry);
    void readTwins(Folder& f, const std::string& folder);
    // What a listing now shows of the names of `f` (`folder`) replaces what
    // an earlier one showed; a name that has appeared since is taken.
    void readAgain(Folder& f, const std::string& folder);
    // The twin other than `except` (a stored name) whose name has `key`.
    static const Name* twinWithKey(const Folder& f, const std::string& key,
                                   const std::string& except);
    // The program's own names, where `folder` is the program folder.
    void takeOwn(Folder& f, const std::string& folder);
    Name* nameAt(const std::string& path, Folder*& folder);

    const EngineContext& cx_;
    bool listFolders_;
    bool renaming_ = false; // the first journal line has been asked for
    // Folder (as the run spells it, case folded) to the names in it.
    std::unordered_map<std::string, Folder> folders_;
};

} // namespace kaeru
