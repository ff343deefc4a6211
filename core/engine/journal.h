#pragma once
// The journal of the last run: every rename of the run as a pair of full
// paths, appended just before the rename is tried, so that a run cut short
// (the process killed, the machine shut down) still leaves a record of every
// rename done. It lives beside the report and holds the last run only.
//
// Its text is CP932 with CR LF lines: a first line that identifies it, then
// one line per rename, the old and the new full path separated by a tab
// (no file name can hold one) and, after another tab, the identity of the
// entry renamed (volume serial and file index in hexadecimal, "VVVVVVVV:II…")
// and after a third its stamp: the creation time, and for a file its
// last-write time and size ("CC…:WW…:SS…", 16 hexadecimal digits each), so
// that an undo puts back only the entry the run renamed, as it was. A rename
// that then failed is followed by a line of the failed mark, a tab and the
// same pair. Journals written before identities or stamps were recorded have
// lines of the pair alone, or of the pair and the identity; they are read as
// they are.

#include "core/app/app_state.h"
#include "core/engine/file_system.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kaeru {

class FileSystem;
class UserInterface;

struct JournalEntry {
    JournalEntry() = default;
    JournalEntry(std::string from, std::string to)
        : oldPath(std::move(from)), newPath(std::move(to)) {}

    std::string oldPath;
    std::string newPath;
    bool identified = false; // false for a line of the pair alone
    EntryId id;
    bool stamped = false; // false for a line without the stamp
    bool folder = false;  // a stamp of the creation time alone
    EntryStamp stamp;
    bool operator==(const JournalEntry& o) const {
        return oldPath == o.oldPath && newPath == o.newPath && identified == o.identified &&
               (!identified || id == o.id) && stamped == o.stamped &&
               (!stamped || (folder == o.folder && stamp == o.stamp));
    }
};

// The renames a journal records, held as the undo needs them: every path in
// one text, a new path in the old one's folder by its name alone, and each
// line's identity and stamp as numbers. An entry is made whole when it is
// asked for.
class JournalRecords {
  public:
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    JournalEntry operator[](std::size_t i) const;
    JournalEntry back() const { return (*this)[size() - 1]; }
    void push_back(const JournalEntry& entry);
    void pop_back();
    // Keeps the entries whose flag in `kept` is set, in their order.
    void keepOnly(const std::vector<bool>& kept);
    // Room for `entries` renames whose paths take `pathBytes`.
    void reserve(std::size_t entries, std::size_t pathBytes);
    // The bytes the paths of `entry` take here.
    static std::size_t pathBytes(const JournalEntry& entry);
    // Every entry, in order.
    std::vector<JournalEntry> entries() const;

  private:
    enum Flag : std::uint8_t { identified = 1, stamped = 2, folder = 4, newNameOnly = 8 };
    struct Record {
        std::size_t start; // of the old path in `paths_`, the new one (or its name) after it
        std::uint32_t oldLength;
        std::uint32_t newLength;
        EntryStamp stamp;
        std::uint64_t index;
        std::uint32_t volume;
        std::uint8_t flags;
    };
    // The length of the new path's folder when it is spelled byte for byte
    // as the old path's (then only its name is kept), else 0.
    static std::size_t newFolderLength(const JournalEntry& entry);
    std::string paths_;
    std::vector<Record> records_;
};

// Whether what stands at a path now is the entry a journal line recorded.
enum class RecordedEntry {
    same,
    another,     // another entry took the name since
    changedSince // the file's content changed since the run
};

// The identity rule of the undo. A line of the pair alone tells nothing and
// passes. Otherwise the volume must be the same, and the file index too
// where the volume keeps indexes through a rename (`indexSurvivesRename`)
// or where the line has no stamp to decide instead. With a stamp the kind
// must agree; a folder whose index is kept is then the same whatever its
// times. Otherwise the creation time must agree, and for a file the size and
// last-write time, whose difference is told as a change since the run.
RecordedEntry compareWithRecord(const JournalEntry& recorded, const FolderEntry& now,
                                bool indexSurvivesRename);

// The journal line's identity and stamp taken from what the listing or a
// probe showed of the entry.
void recordEntry(JournalEntry& line, const FolderEntry& entry);

// True when the journal is known to be outdated: by the state, or by the
// mark on disk beside it (the own files' `outdatedMark`), which outlives the
// process.
bool journalOutdated(const AppState& state, FileSystem& files);

// The journal's first line, CR LF included.
std::string journalHeader(const AppState& state);
std::string journalRenameLine(const JournalEntry& entry);
std::string journalFailureLine(const TextCatalogue& texts, const std::string& oldPath,
                               const std::string& newPath);

// The renames a journal records as done, in the order of the run. A text
// that does not start with the header records none. A last line without its
// CR LF is taken when it is whole (it reads back as written, with the
// identity of its entry); one cut short is dropped, since its rename was
// never tried.
JournalRecords parseJournal(const AppState& state, const std::string& bytes);

// What the journal on disk records; none when it cannot be read.
JournalRecords readJournal(const AppState& state, FileSystem& files);

// Replaces the journal by one without renames.
bool emptyJournal(const AppState& state, FileSystem& files);

// Replaces the journal by one that records the renames of `records` that
// `kept` marks, whole or not at all.
bool rewriteJournal(const AppState& state, FileSystem& files, const JournalRecords& records,
                    const std::vector<bool>& kept);

// What keeps the journal from being written, found before a run asks its
// question: the file (the journal, or the mark beside it that the run must
// remove) and why.
struct JournalTrouble {
    std::string path;
    RenameError why;
};

// True, with `trouble`, when the run's first rename could not replace the
// journal. Nothing on disk changes.
bool findJournalTrouble(const AppState& state, FileSystem& files, JournalTrouble& trouble);

// The lines a question adds for it: which file, why, and that the change
// will have no way back.
std::vector<std::string> journalTroubleLines(const TextCatalogue& texts,
                                             const JournalTrouble& trouble);

// The journal of the run under way. It is replaced by the run's first
// rename only: a run that renames nothing leaves the last run's journal as
// it was.
struct RunJournal {
    enum class Phase {
        none,    // the run keeps no journal (an undo)
        toStart, // replaced at the run's first rename
        keeping, // every rename is recorded
        dropped, // the run goes on without a way back
    };
    Phase phase = Phase::none;
    // The user agreed before the question to go on without a way back.
    bool withoutWayBack = false;
    // It failed after its start: the renames after it went unrecorded.
    bool cutShort = false;
    std::size_t unrecorded = 0;
    // Where the run moved the journal out of the way, if it did.
    std::string aside;
    // A rename of the run was made. Until one is, the last run's journal,
    // replaced by the first try, is kept here to be put back.
    bool renamed = false;
    bool earlierKept = false;
    std::string earlier;
    bool keeping() const { return phase == Phase::keeping; }
};

// The journal of a run the user agreed to; `withoutWayBack` when the
// question told of trouble found before it.
RunJournal runJournal(bool withoutWayBack);

// Records a rename about to be tried, with the identity and stamp of the
// entry at `oldPath` where they are known; the run's first replaces the
// journal. When that cannot be done, or a line cannot be written, asks once
// whether to go on without a way back; false on No: the rename must not be
// tried. On Yes the earlier run's journal, or this one cut short, is left
// where no undo takes it, also after a restart.
bool journalRename(AppState& state, FileSystem& files, UserInterface& ui, RunJournal& journal,
                   const std::string& oldPath, const std::string& newPath,
                   const FolderEntry* entry);

// Records that the rename just recorded was made.
void journalRenamed(RunJournal& journal);

// Records that the rename just recorded did not happen.
void journalFailedRename(const AppState& state, FileSystem& files, RunJournal& journal,
                         const std::string& oldPath, const std::string& newPath);

// Called once a run is over: a journal cut short is marked outdated with
// the count of the renames it does not record; a run that renamed nothing
// puts the last run's journal back.
void finishJournal(AppState& state, FileSystem& files, RunJournal& journal);

// How many renames the outdated journal does not record, read from the mark
// beside it; false when the mark tells no count (the journal was never
// started, or the mark is absent).
bool unrecordedRenames(const AppState& state, FileSystem& files, std::size_t& count);

} // namespace kaeru
