/*
 * Moves whole files between disk and memory and leaves the line format to journal_text:
 * readJournal parses the bytes, a caller marks entries, and rewriteJournal writes those back under
 * a fresh header. Nothing is cached between calls. readJournal does not look at the outdated mark;
 * journalOutdated answers that separately.
 */
#include "core/engine/record/journal_file.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/files/file_system.h"

#include <utility>

namespace kaeru {

bool journalOutdated(const EngineContext& cx) {
    return journalOutdated(cx.files, cx.own, cx.journalOutdated);
}

bool journalOutdated(FileSystem& files, const OwnFiles& own, bool outdated) {
    std::string bytes;
    return outdated || files.readFile(own.outdatedMark, bytes);
}

JournalRecords readJournal(const EngineContext& cx) {
    std::string bytes;
    if (!cx.files.readFile(cx.own.journal, bytes)) return {};
    return parseJournal(cx.files, cx.texts, std::move(bytes));
}

bool emptyJournal(const EngineContext& cx) {
    const std::string path = cx.own.journal;
    // The old file goes first because an append would keep its lines; if the append then fails,
    // the old records are already gone.
    return cx.files.removeFile(path) && cx.files.appendFile(path, journalHeader(cx.texts));
}

bool rewriteJournal(const EngineContext& cx, const JournalRecords& records,
                    const std::vector<bool>& kept) {
    std::string text = journalHeader(cx.texts);
    for (std::size_t i = 0; i < records.size(); ++i) {
        // `kept` needs a flag for every record, since the index is unchecked.
        if (kept[i]) text += journalRenameLine(records[i]);
    }
    return cx.files.writeFile(cx.own.journal, text);
}

bool unrecordedRenames(FileSystem& files, const TextCatalogue& texts, const OwnFiles& own,
                       std::size_t& count) {
    std::string bytes;
    if (!files.readFile(own.outdatedMark, bytes)) return false;
    // The mark of an earlier release is code page 932: its label is looked
    // for in that form too.
    std::string label = texts[text::unrecordedCountLabel];
    // The leading line end ties the label to a line's start, so the mark's first line never
    // matches.
    std::size_t at = bytes.find(lineEnd + label);
    if (at == std::string::npos) {
        label = files.codePage932Of(label);
        at = bytes.find(lineEnd + label);
    }
    if (at == std::string::npos) return false;
    std::size_t i = at + lineEndSize + label.size();
    if (i >= bytes.size() || bytes[i] < '0' || bytes[i] > '9') return false;
    count = 0;
    // The bound prevents overflow: 1234567890 stops at 123456789, and no result exceeds 999999999.
    for (; i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9' && count < 100000000; ++i)
        count = count * 10 + static_cast<std::size_t>(bytes[i] - '0');
    return true;
}

} // namespace kaeru
