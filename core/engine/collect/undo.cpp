#include "core/engine/collect/undo.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/base/own_paths.h"
#include "core/engine/record/entry_identity.h"
#include "core/engine/record/journal_file.h"
#include "core/engine/report/run_log.h"
#include "core/files/file_system.h"
#include "core/text/path_parts.h"

#include <utility>
#include <vector>

namespace kaeru {

JournalRecords undoableRenames(const EngineContext& cx) {
    if (journalOutdated(cx)) return {};
    return readJournal(cx);
}

bool canUndo(FileSystem& files, const TextCatalogue& texts, const OwnFiles& own, bool outdated) {
    // A journal cut short is offered, to be refused with its reason.
    std::size_t unrecorded = 0;
    if (journalOutdated(files, own, outdated))
        return unrecordedRenames(files, texts, own, unrecorded);
    // The start of the journal tells at once: of two renames there, a failure
    // line further on can take back the last one only. The whole is read
    // only when the start does not tell.
    constexpr std::size_t startBytes = 64 * 1024;
    std::string bytes;
    if (!files.readFile(own.journal, bytes, startBytes)) return false;
    if (bytes.size() < startBytes) return !parseJournal(files, texts, std::move(bytes)).empty();
    const std::size_t lastEnd = bytes.rfind(lineEnd);
    if (lastEnd != std::string::npos) {
        bytes.erase(lastEnd + lineEndSize);
        if (parseJournal(files, texts, std::move(bytes)).size() >= 2) return true;
    }
    bytes.clear();
    if (!files.readFile(own.journal, bytes)) return false;
    return !parseJournal(files, texts, std::move(bytes)).empty();
}

Refused undoEntries(const EngineContext& cx, JournalRecords& entries,
                    std::vector<std::size_t>& held) {
    entries = undoableRenames(cx);
    std::vector<bool> pending(entries.size());
    std::size_t back = 0;
    ListedNames before(cx);
    UndoCheck check(cx, before);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        pending[i] = !check.alreadyBack(entries[i]);
        back += pending[i] ? 0 : 1;
    }
    if (back > 0) {
        rewriteJournal(cx, entries, pending);
        entries.keepOnly(pending);
    }
    if (entries.empty()) return Refusal{cx.texts[text::nothingToUndo], "", AtFault::none};
    // The question tells what the undo will leave, as the folders stand now,
    // last rename first as it goes; the undo itself checks each entry again
    // when its turn comes.
    held.assign(entries.size(), 0);
    for (std::size_t i = entries.size(); i-- > 0;)
        held[i] = check.stateOf(entries[i]);
    return {};
}

const JournalEntry& UndoRenames::entry(std::size_t i) const {
    if (cached_ != i) {
        entry_ = records_[recordOf(i)];
        cached_ = i;
    }
    return entry_;
}

bool UndoCheck::survivesRename(const std::string& path) {
    const std::string key = foldCase(pathFolder(path));
    const auto known = indexRule_.find(key);
    if (known != indexRule_.end()) return known->second;
    return indexRule_[key] = cx_.files.indexSurvivesRename(path);
}

bool UndoCheck::alreadyBack(const JournalEntry& entry) {
    FolderEntry there;
    return entry.identified && !names_.entryOf(entry.newPath, there) &&
           names_.entryOf(entry.oldPath, there) &&
           compareWithRecord(entry, there, survivesRename(entry.oldPath)) == RecordedEntry::same;
}

UndoCheck::Hindrance UndoCheck::hindranceOf(const JournalEntry& entry) {
    FolderEntry now;
    if (!names_.entryOf(entry.newPath, now))
        return alreadyBack(entry) ? Hindrance::back : Hindrance::gone;
    if (isOwnEntry(cx_, entry.newPath, now) || isOwnFile(cx_, entry.oldPath)) return Hindrance::own;
    switch (compareWithRecord(entry, now, survivesRename(entry.newPath))) {
    case RecordedEntry::another:
        return Hindrance::another;
    case RecordedEntry::changedSince:
        return Hindrance::changed;
    case RecordedEntry::same:
        break;
    }
    return Hindrance::none;
}

std::size_t UndoCheck::stateOf(const JournalEntry& entry) {
    switch (hindranceOf(entry)) {
    case Hindrance::gone:
        return text::undoGoneState;
    case Hindrance::own:
        return text::undoOwnFileState;
    case Hindrance::another:
        return text::undoAnotherState;
    case Hindrance::changed:
        return text::undoChangedState;
    case Hindrance::none:
    case Hindrance::back:
        break;
    }
    // A name that only changes its letter case stays free for itself.
    if (!sameName(entry.oldPath, entry.newPath) && names_.taken(entry.oldPath))
        return text::undoOldNameTakenState;
    names_.moved(entry.newPath, entry.oldPath);
    return 0;
}

EntryCheck UndoCheck::check(const JournalEntry& entry, RunLogs& logs) {
    const TextCatalogue& texts = cx_.texts;
    const auto leave = [&](std::size_t reason) {
        appendToLog(texts, logs, entry.newPath, false, entry.oldPath, texts[reason]);
        return EntryCheck::left;
    };
    switch (hindranceOf(entry)) {
    case Hindrance::none:
        return EntryCheck::rename;
    case Hindrance::back:
        // Back since the question was asked: nothing to tell.
        return EntryCheck::done;
    case Hindrance::gone:
        return leave(text::undoReasonNotFound);
    case Hindrance::own:
        return leave(text::ownFileRefused);
    case Hindrance::another:
        return leave(text::notTheRenamedEntry);
    case Hindrance::changed:
        break;
    }
    return leave(text::changedSinceRun);
}

} // namespace kaeru
