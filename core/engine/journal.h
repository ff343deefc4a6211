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
// and the creation time must agree, and for a file the size and last-write
// time, whose difference is told as a change since the run.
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
std::vector<JournalEntry> parseJournal(const AppState& state, const std::string& bytes);

// What the journal on disk records; none when it cannot be read.
std::vector<JournalEntry> readJournal(const AppState& state, FileSystem& files);

// Replaces the journal by one without renames.
bool emptyJournal(const AppState& state, FileSystem& files);

// Replaces the journal by one that records `entries`, whole or not at all.
bool rewriteJournal(const AppState& state, FileSystem& files,
                    const std::vector<JournalEntry>& entries);

// The journal of the run under way.
struct RunJournal {
    bool keeping = false; // false once the user chose to go on without it
};

// Called when a run starts renaming: replaces the journal. When it cannot be
// written, asks whether to go on without a way back; false on No. On Yes the
// journal of the earlier run is moved out of the way where it can be, else
// marked outdated on disk, and in the state, so that no undo puts back an
// earlier run, also after a restart.
bool startJournal(AppState& state, FileSystem& files, UserInterface& ui, RunJournal& journal);

// Records a rename about to be tried, with the identity and stamp of the
// entry at `oldPath` where they are known. When the line cannot be written,
// asks once whether to go on without a way back; false on No: the rename
// must not be tried.
bool journalRename(const AppState& state, FileSystem& files, UserInterface& ui, RunJournal& journal,
                   const std::string& oldPath, const std::string& newPath,
                   const FolderEntry* entry);

// Records that the rename just recorded did not happen.
void journalFailedRename(const AppState& state, FileSystem& files, RunJournal& journal,
                         const std::string& oldPath, const std::string& newPath);

} // namespace kaeru
