#pragma once
// The journal of the last run: every rename of the run as a pair of full
// paths, appended just before the rename is tried, so that a run cut short
// (the process killed, the machine shut down) still leaves a record of every
// rename done. It lives beside the report and holds the last run only.
//
// Its text is UTF-8 with CR LF lines: a first line that identifies it, a
// second that tells the format's version in ASCII, then one line per rename, the old and the new
// full path separated by a tab (no file name can hold one) and, after another tab, the identity of
// the entry renamed (volume serial and file index in hexadecimal, "VVVVVVVV:II…") and after a third
// its stamp: the creation time, and for a file its last-write time and size ("CC…:WW…:SS…", 16
// hexadecimal digits each), so that an undo puts back only the entry the run renamed, as it was. A
// rename that then failed is followed by a line of the failed mark, a tab and the same pair.
// Journals written before identities or stamps were recorded have lines of the pair alone, or of
// the pair and the identity; they are read as they are. A journal of the earlier releases is code
// page 932 and has no version line: it is decoded whole and read as the same lines.

#include "core/app/text_catalogue.h"
#include "core/files/file_system.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kaeru {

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

// The journal's first line and its version line, CR LF included.
std::string journalHeader(const TextCatalogue& texts);
std::string journalRenameLine(const JournalEntry& entry);
std::string journalFailureLine(const TextCatalogue& texts, const std::string& oldPath,
                               const std::string& newPath);

// The bytes of a journal file made its text, from `start` on the lines after
// the header: those of this format as they are, those of an earlier release
// (its header in code page 932, no version line) decoded whole. False for
// bytes that start otherwise, or with a version this release does not know:
// they record nothing.
bool journalLines(FileSystem& files, const TextCatalogue& texts, std::string& bytes,
                  std::size_t& start);

// The renames a journal's bytes record as done, in the order of the run;
// none when journalLines does not take them. A last line without its CR LF
// is taken when it is whole (it reads back as written, with the identity of
// its entry); one cut short is dropped, since its rename was never tried.
JournalRecords parseJournal(FileSystem& files, const TextCatalogue& texts, std::string bytes);

} // namespace kaeru
