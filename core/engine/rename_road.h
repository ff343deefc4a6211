#pragma once
// The one road every rename takes, in a single request, a run over a list of
// entries and an undo alike: the pair is recorded in the journal, the rename
// is tried, a failure is recorded after it, and the outcome goes into the
// run's log. A change of letter case alone renames the entry in place; any
// other name that is taken sends the entry on to a numbered name.

#include "core/app/app_state.h"
#include "core/engine/file_system.h"
#include "core/engine/journal.h"
#include "core/engine/run_log.h"
#include "core/engine/run_pacing.h"
#include "core/text/path_parts.h"

#include <string>
#include <unordered_map>

namespace kaeru {

class FileSystem;
class UserInterface;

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
};

// Asks the file system about every name, one probe each.
class ProbedNames : public TakenNames {
  public:
    ProbedNames(const AppState& state, FileSystem& files) : state_(state), files_(files) {}
    bool taken(const std::string& path) override;
    bool entryOf(const std::string& path, FolderEntry& entry) override;

  private:
    const AppState& state_;
    FileSystem& files_;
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
    ListedNames(const AppState& state, FileSystem& files, bool listFolders = true)
        : state_(state), files_(files), listFolders_(listFolders) {}
    bool taken(const std::string& path) override;
    void moved(const std::string& from, const std::string& to) override;
    void found(const std::string& path) override;
    bool entryOf(const std::string& path, FolderEntry& entry) override;
    // Makes what a probe showed of the entry at `path` known.
    void know(const std::string& path, const FolderEntry& entry);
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
    };
    using Names = std::unordered_map<std::string, Name>; // by the key of the name
    // The key of the last component of `path`: one for every spelling that
    // the file system takes for one name.
    static std::string keyOf(const std::string& path);
    struct Folder {
        bool listed = false;    // the names are all the folder holds
        bool twinsRead = false; // the folder was read for names told apart by letter case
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
    // The twin other than `except` (a stored name) whose name has `key`.
    static const Name* twinWithKey(const Folder& f, const std::string& key,
                                   const std::string& except);
    // The program's own names, where `folder` is the program folder.
    void takeOwn(Folder& f, const std::string& folder);
    Name* nameAt(const std::string& path, Folder*& folder);

    const AppState& state_;
    FileSystem& files_;
    bool listFolders_;
    // Folder (as the run spells it, case folded) to the names in it.
    std::unordered_map<std::string, Folder> folders_;
};

// What one pass of renames carries from entry to entry.
struct RenamePass {
    AppState& state;
    FileSystem& files;
    UserInterface& ui;
    RunJournal& journal;
    TakenNames& names;
    RunPacing& pacing;
    RunLogs logs;
};

// The highest number a numbered name is given. Past it the entry fails:
// with a new extension that every numbered name shares whole (one that holds
// a separator, say) the search would never end.
constexpr long long lastNumber = 9999;

enum class EntryOutcome {
    renamed,
    failed,
    refused, // the journal could not take the rename and the user chose to stop
};

// Renames `source` to `target`. When `target` is taken by another entry and
// `newExt` is given, the entry takes the first free numbered name formed with
// it instead, each taken one passed over a step of the run's pacing; without
// `newExt` it fails. Logs the outcome, except when the
// journal refused: then nothing was renamed or logged.
EntryOutcome renameEntry(RenamePass& pass, const std::string& source, const std::string& target,
                         const std::string* newExt);

// True when renaming `source` to `target` changes only the spelling of the
// entry's own name (its letter case) on a file system that ignores case.
bool renamesInPlace(FileSystem& files, const std::string& source, const std::string& target);

} // namespace kaeru
