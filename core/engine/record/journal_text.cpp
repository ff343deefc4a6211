#include "core/engine/record/journal_text.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/text/path_parts.h"

#include <utility>

namespace kaeru {

namespace {

// A path as a journal may hold it: not empty, and no control character
// (a tab, CR or LF would break the line apart).
bool plainPath(const std::string& path) {
    if (path.empty()) return false;
    for (unsigned char c : path) {
        if (c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool parseHex(const std::string& text, std::uint64_t& value) {
    if (text.empty() || text.size() > 16) return false;
    value = 0;
    for (char c : text) {
        const int v = hexValue(c);
        if (v < 0) return false;
        value = value * 16 + static_cast<unsigned>(v);
    }
    return true;
}

std::string hexText(std::uint64_t value, int digits) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        out[static_cast<std::size_t>(i)] = hex[value & 15];
    return out;
}

bool parseId(const std::string& text, EntryId& id) {
    const std::size_t colon = text.find(':');
    std::uint64_t volume = 0;
    if (colon != 8 || !parseHex(text.substr(0, colon), volume) ||
        !parseHex(text.substr(colon + 1), id.index))
        return false;
    id.volume = static_cast<std::uint32_t>(volume);
    return true;
}

// "CC…" for a folder, "CC…:WW…:SS…" for a file.
bool parseStamp(const std::string& text, JournalEntry& entry) {
    const std::vector<std::string> parts = splitAt(text, ':');
    if (parts.size() != 1 && parts.size() != 3) return false;
    std::uint64_t value[3] = {0, 0, 0};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].size() != 16 || !parseHex(parts[i], value[i])) return false;
    }
    entry.folder = parts.size() == 1;
    entry.stamp.created = static_cast<std::int64_t>(value[0]);
    entry.stamp.written = static_cast<std::int64_t>(value[1]);
    entry.stamp.size = static_cast<std::int64_t>(value[2]);
    entry.stamped = true;
    return true;
}

std::string stampText(const JournalEntry& entry) {
    std::string text = hexText(static_cast<std::uint64_t>(entry.stamp.created), 16);
    if (!entry.folder)
        text += ":" + hexText(static_cast<std::uint64_t>(entry.stamp.written), 16) + ":" +
                hexText(static_cast<std::uint64_t>(entry.stamp.size), 16);
    return text;
}

// A rename line, or a failure line without its mark: the pair, and the
// identity and the stamp where the line has them.
bool splitPair(const std::string& text, JournalEntry& entry) {
    const std::size_t tab = text.find('\t');
    if (tab == std::string::npos) return false;
    const std::size_t second = text.find('\t', tab + 1);
    entry = JournalEntry{};
    entry.oldPath = text.substr(0, tab);
    entry.newPath = text.substr(tab + 1, second - tab - 1);
    if (second != std::string::npos) {
        const std::size_t third = text.find('\t', second + 1);
        if (!parseId(text.substr(second + 1, third - second - 1), entry.id)) return false;
        entry.identified = true;
        if (third != std::string::npos && !parseStamp(text.substr(third + 1), entry)) return false;
    }
    // A rename never moves an entry into another folder: a line that does
    // was not written by a run.
    return plainPath(entry.oldPath) && plainPath(entry.newPath) &&
           sameName(pathFolder(entry.oldPath), pathFolder(entry.newPath));
}

} // namespace

namespace {

// The second line of a journal: ASCII, so that it reads the same in any
// code page a reader opens the file with.
constexpr char versionPrefix[] = "version ";
constexpr char versionLine[] = "version 2 UTF-8";

bool startsWith(const std::string& text, std::size_t at, const std::string& start) {
    return text.compare(at, start.size(), start) == 0;
}

} // namespace

std::string journalHeader(const TextCatalogue& texts) {
    return texts[text::journalHeader] + lineEnd + versionLine + lineEnd;
}

std::string journalRenameLine(const JournalEntry& entry) {
    std::string line = entry.oldPath + "\t" + entry.newPath;
    if (entry.identified) {
        line += "\t" + hexText(entry.id.volume, 8) + ":" + hexText(entry.id.index, 16);
        if (entry.stamped) line += "\t" + stampText(entry);
    }
    return line + lineEnd;
}

std::string journalFailureLine(const TextCatalogue& texts, const std::string& oldPath,
                               const std::string& newPath) {
    return texts[text::failedMark] + "\t" + oldPath + "\t" + newPath + lineEnd;
}

namespace {

// A last line without its line end was cut short while it was written, or
// lost only its line end (a hand edit). It is taken when it is whole: it reads
// back as the journal writes a line, and it carries the identity of its
// entry, so that a line cut short exactly at a field's end still names an
// entry the undo checks before it moves anything.
bool wholeLine(const std::string& line, const JournalEntry& entry) {
    return entry.identified && journalRenameLine(entry) == line + lineEnd;
}

} // namespace

JournalEntry JournalRecords::operator[](std::size_t i) const {
    const Record& r = records_[i];
    JournalEntry entry;
    entry.oldPath = paths_.substr(r.start, r.oldLength);
    const std::size_t newStart = r.start + r.oldLength;
    if (r.flags & newNameOnly) {
        const std::size_t folderLength = entry.oldPath.size() - pathName(entry.oldPath).size();
        entry.newPath = paths_.substr(r.start, folderLength) + paths_.substr(newStart, r.newLength);
    } else {
        entry.newPath = paths_.substr(newStart, r.newLength);
    }
    entry.identified = r.flags & identified;
    entry.id = {r.volume, r.index};
    entry.stamped = r.flags & stamped;
    entry.folder = r.flags & folder;
    entry.stamp = r.stamp;
    return entry;
}

std::size_t JournalRecords::newFolderLength(const JournalEntry& entry) {
    const std::size_t newFolder = entry.newPath.size() - pathName(entry.newPath).size();
    const bool same = newFolder == entry.oldPath.size() - pathName(entry.oldPath).size() &&
                      entry.newPath.compare(0, newFolder, entry.oldPath, 0, newFolder) == 0;
    return same ? newFolder : 0;
}

std::size_t JournalRecords::pathBytes(const JournalEntry& entry) {
    return entry.oldPath.size() + entry.newPath.size() - newFolderLength(entry);
}

void JournalRecords::push_back(const JournalEntry& entry) {
    Record r{paths_.size(),
             static_cast<std::uint32_t>(entry.oldPath.size()),
             0,
             entry.stamp,
             entry.id.index,
             entry.id.volume,
             static_cast<std::uint8_t>((entry.identified ? identified : 0) |
                                       (entry.stamped ? stamped : 0) |
                                       (entry.folder ? folder : 0))};
    paths_ += entry.oldPath;
    const std::size_t folder = newFolderLength(entry);
    if (folder > 0) r.flags |= newNameOnly;
    paths_.append(entry.newPath, folder, std::string::npos);
    r.newLength = static_cast<std::uint32_t>(entry.newPath.size() - folder);
    records_.push_back(r);
}

void JournalRecords::pop_back() {
    paths_.resize(records_.back().start);
    records_.pop_back();
}

void JournalRecords::keepOnly(const std::vector<bool>& kept) {
    std::size_t to = 0;
    for (std::size_t from = 0; from < records_.size(); ++from) {
        if (kept[from]) records_[to++] = records_[from];
    }
    records_.resize(to);
}

void JournalRecords::reserve(std::size_t entries, std::size_t pathBytes) {
    records_.reserve(entries);
    paths_.reserve(pathBytes);
}

std::vector<JournalEntry> JournalRecords::entries() const {
    std::vector<JournalEntry> all;
    all.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        all.push_back((*this)[i]);
    return all;
}

bool journalLines(FileSystem& files, const TextCatalogue& texts, std::string& bytes,
                  std::size_t& start) {
    const std::string firstLine = texts[text::journalHeader] + lineEnd;
    if (startsWith(bytes, 0, firstLine)) {
        const std::string version = std::string(versionLine) + lineEnd;
        if (startsWith(bytes, firstLine.size(), version)) {
            start = firstLine.size() + version.size();
            return true;
        }
        // A later format is not guessed at.
        if (startsWith(bytes, firstLine.size(), versionPrefix)) return false;
    }
    // An earlier journal has no version line, and none of its lines starts
    // as one does: each starts with a path or with the failed mark.
    const std::string earlierLine = files.codePage932Of(texts[text::journalHeader]) + lineEnd;
    if (!startsWith(bytes, 0, earlierLine) || startsWith(bytes, earlierLine.size(), versionPrefix))
        return false;
    std::string text;
    if (!files.fromCodePage932(bytes, text)) return false;
    bytes = std::move(text);
    // CR and LF are never part of another character in the code page: the
    // header is the decoded text's first line.
    start = bytes.find(lineEnd);
    if (start == std::string::npos) return false;
    start += lineEndSize;
    return true;
}

JournalRecords parseJournal(FileSystem& files, const TextCatalogue& texts, std::string bytes) {
    JournalRecords entries;
    std::size_t first = 0;
    if (!journalLines(files, texts, bytes, first)) return entries;
    const std::string failurePrefix = texts[text::failedMark] + "\t";
    // CR and LF are never part of another character, so a plain search finds
    // the line ends.
    const auto eachLine = [&](auto take) {
        for (std::size_t start = first; start < bytes.size();) {
            const std::size_t end = bytes.find(lineEnd, start);
            const bool ended = end != std::string::npos;
            take(bytes.substr(start, ended ? end - start : std::string::npos), ended);
            start = ended ? end + lineEndSize : bytes.size();
        }
    };
    // A first reading takes the room the records need, no more: a journal
    // of many renames is held once beside its text.
    std::size_t lines = 0;
    std::size_t pathBytes = 0;
    eachLine([&](const std::string& line, bool) {
        ++lines;
        JournalEntry entry;
        if (line.compare(0, failurePrefix.size(), failurePrefix) != 0 && splitPair(line, entry))
            pathBytes += JournalRecords::pathBytes(entry);
    });
    entries.reserve(lines, pathBytes);
    eachLine([&](const std::string& line, bool ended) {
        JournalEntry entry;
        if (line.compare(0, failurePrefix.size(), failurePrefix) == 0) {
            // Only a whole pair matches the rename before it.
            if (splitPair(line.substr(failurePrefix.size()), entry) && !entries.empty()) {
                const JournalEntry last = entries.back();
                if (last.oldPath == entry.oldPath && last.newPath == entry.newPath)
                    entries.pop_back();
            }
        } else if (splitPair(line, entry) && (ended || wholeLine(line, entry))) {
            entries.push_back(entry);
        }
    });
    return entries;
}

} // namespace kaeru
