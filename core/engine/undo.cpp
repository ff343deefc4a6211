#include "core/engine/undo.h"

#include "core/app/texts.h"
#include "core/engine/closing_notice.h"
#include "core/engine/file_system.h"
#include "core/engine/new_names.h"
#include "core/engine/notice_parts.h"
#include "core/engine/own_paths.h"
#include "core/engine/plan_question.h"
#include "core/engine/rename_road.h"
#include "core/engine/request_validation.h"
#include "core/engine/result_report.h"
#include "core/engine/user_interface.h"
#include "core/text/path_parts.h"

#include <unordered_map>

namespace kaeru {

namespace {

// The notice follows the counts: all back, some left, none back, or
// stopped by a close request; with the warning icon whenever an entry was
// left where it is.
ClosingNotice undoNotice(const AppState& state, const RunCounts& counts, std::size_t notReached) {
    const TextCatalogue& texts = state.texts;
    const std::size_t left = counts.failed + notReached;
    // A count of zero is left out.
    std::string counted;
    if (counts.renamed > 0)
        counted += "\r\n" + texts[text::undoneCountLabel] + countText(state, counts.renamed);
    if (left > 0) counted += "\r\n" + texts[text::notUndoneCountLabel] + countText(state, left);
    if (left == 0)
        return {texts[text::undoFinished] + counted, "", styleOk,
                texts[text::statusPrefix] + texts[text::undoFinishedStatus]};
    const std::size_t lead = counts.stopped        ? text::undoStopped
                             : counts.renamed == 0 ? text::undoNoneBack
                                                   : text::undoSomeLeft;
    return {texts[lead] + counted + "\r\n" + texts[text::sameFolderReport], "",
            styleOk | styleWarningIcon, texts[text::statusPrefix] + texts[text::undoLeftStatus]};
}

// Whether volumes keep file indexes through a rename, asked once a folder.
class IndexRule {
  public:
    explicit IndexRule(FileSystem& files) : files_(files) {}
    bool survivesRename(const std::string& path) {
        const std::string key = foldCase(pathFolder(path));
        const auto known = folders_.find(key);
        if (known != folders_.end()) return known->second;
        return folders_[key] = files_.indexSurvivesRename(path);
    }

  private:
    FileSystem& files_;
    std::unordered_map<std::string, bool> folders_;
};

// True when the entry stands under its old name again, the very entry the
// run renamed, and not under its new one: its rename was recorded but never
// done (the process ended between the two), or an undo ended half way put
// it back. Nothing is left to put back.
bool alreadyBack(ListedNames& names, IndexRule& rule, const JournalEntry& entry) {
    FolderEntry there;
    return entry.identified && !names.entryOf(entry.newPath, there) &&
           names.entryOf(entry.oldPath, there) &&
           compareWithRecord(entry, there, rule.survivesRename(entry.oldPath)) ==
               RecordedEntry::same;
}

// What keeps the undo from putting an entry back, as its checks find it.
enum class Hindrance {
    none,
    back,    // it stands under its old name again: nothing to do
    gone,    // nothing stands at its new name: moved or deleted since
    own,     // one of the program's own entries
    another, // another entry took the name since: it is not the run's to move
    changed, // the file's content changed since the run
};

Hindrance hindranceOf(const AppState& state, FileSystem& files, ListedNames& names, IndexRule& rule,
                      const JournalEntry& entry) {
    FolderEntry now;
    if (!names.entryOf(entry.newPath, now))
        return alreadyBack(names, rule, entry) ? Hindrance::back : Hindrance::gone;
    if (isOwnEntry(state, files, entry.newPath, now) || isOwnFile(state, files, entry.oldPath))
        return Hindrance::own;
    switch (compareWithRecord(entry, now, rule.survivesRename(entry.newPath))) {
    case RecordedEntry::another:
        return Hindrance::another;
    case RecordedEntry::changedSince:
        return Hindrance::changed;
    case RecordedEntry::same:
        break;
    }
    return Hindrance::none;
}

// The state the undo's list gives an entry held back by `h`, and the line
// the report gives it.
std::size_t stateOf(Hindrance h) {
    switch (h) {
    case Hindrance::gone:
        return text::undoGoneState;
    case Hindrance::own:
        return text::undoOwnFileState;
    case Hindrance::another:
        return text::undoAnotherState;
    case Hindrance::changed:
        return text::undoChangedState;
    default:
        return 0;
    }
}

std::size_t reasonOf(Hindrance h) {
    switch (h) {
    case Hindrance::gone:
        return text::undoReasonNotFound;
    case Hindrance::own:
        return text::ownFileRefused;
    case Hindrance::another:
        return text::notTheRenamedEntry;
    default:
        return text::changedSinceRun;
    }
}

// What the undo would leave of `entries`, last rename first as it goes: the
// state of each entry it would not put back, 0 for the others. `names` is
// moved as the undo would move the entries.
std::vector<std::size_t> leftByUndo(const AppState& state, FileSystem& files, ListedNames& names,
                                    IndexRule& rule, const JournalRecords& entries) {
    std::vector<std::size_t> left(entries.size(), 0);
    for (std::size_t i = entries.size(); i-- > 0;) {
        const JournalEntry entry = entries[i];
        left[i] = stateOf(hindranceOf(state, files, names, rule, entry));
        if (left[i] != 0) continue;
        // A name that only changes its letter case stays free for itself.
        if (!sameName(entry.oldPath, entry.newPath) && names.taken(entry.oldPath)) {
            left[i] = text::undoOldNameTakenState;
            continue;
        }
        names.moved(entry.newPath, entry.oldPath);
    }
    return left;
}

// Puts one entry back; true when it has its old name again.
bool putBack(RenamePass& pass, ListedNames& names, IndexRule& rule, const JournalEntry& entry) {
    const Hindrance h = hindranceOf(pass.state, pass.files, names, rule, entry);
    // Back since the question was asked: nothing to tell.
    if (h == Hindrance::back) return true;
    if (h != Hindrance::none) {
        appendToLog(pass.state.texts, pass.logs, entry.newPath, false, entry.oldPath,
                    pass.state.texts[reasonOf(h)]);
        return false;
    }
    return renameEntry(pass, entry.newPath, entry.oldPath, nullptr) == EntryOutcome::renamed;
}

} // namespace

JournalRecords undoableRenames(const AppState& state, FileSystem& files) {
    if (journalOutdated(state, files)) return {};
    return readJournal(state, files);
}

bool canUndo(const AppState& state, FileSystem& files) {
    // A journal cut short is offered, to be refused with its reason.
    std::size_t unrecorded = 0;
    if (journalOutdated(state, files)) return unrecordedRenames(state, files, unrecorded);
    // The start of the journal tells at once: of two renames there, a failure
    // line further on can take back the last one only. The whole is read
    // only when the start does not tell.
    constexpr std::size_t startBytes = 64 * 1024;
    std::string bytes;
    if (!files.readFile(state.ownFiles.journal, bytes, startBytes)) return false;
    if (bytes.size() < startBytes) return !parseJournal(state, bytes).empty();
    const std::size_t lastEnd = bytes.rfind("\r\n");
    if (lastEnd != std::string::npos) {
        bytes.erase(lastEnd + 2);
        if (parseJournal(state, bytes).size() >= 2) return true;
    }
    return !readJournal(state, files).empty();
}

void runUndo(AppState& state, FileSystem& files, UserInterface& ui, MsClock clock) {
    const InProgramFolder inProgramFolder(state, files);
    std::size_t unrecorded = 0;
    if (journalOutdated(state, files) && unrecordedRenames(state, files, unrecorded)) {
        ui.messageBox(state.texts[text::journalCutShort] + "\r\n" +
                          state.texts[text::unrecordedCountLabel] + countText(state, unrecorded),
                      "", styleOk | styleWarningIcon);
        return;
    }
    JournalRecords entries = undoableRenames(state, files);
    IndexRule rule(files);
    // The entries already back leave the journal before the question, which
    // lists only what the undo will put back or leave.
    std::vector<bool> pending(entries.size());
    std::size_t back = 0;
    ListedNames before(state, files);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        pending[i] = !alreadyBack(before, rule, entries[i]);
        back += pending[i] ? 0 : 1;
    }
    if (back > 0) {
        rewriteJournal(state, files, entries, pending);
        entries.keepOnly(pending);
    }
    if (entries.empty()) {
        ui.messageBox(state.texts[text::nothingToUndo], "", styleOk);
        return;
    }
    // The question tells what the undo will leave, as the folders stand now;
    // the undo itself checks each entry again when its turn comes.
    const std::vector<std::size_t> held = leftByUndo(state, files, before, rule, entries);
    if (!consents(askUndo(state, ui, entries, held))) return;

    // An undo takes no numbered name and records nothing of its own: what it
    // could not put back stays in the journal as it was.
    RunJournal noJournal;
    // The folders are read again: the listing seen before the question knows
    // nothing of what was deleted, made or written while it was asked.
    ListedNames names(state, files);
    RunPacing pacing(state, ui, entries.size(), text::undoProgress, clock);
    RenamePass pass{state, files, ui, noJournal, names, pacing, {}};
    FolderSpread spread;
    for (std::size_t i = 0; i < entries.size() && !spread.many(); ++i)
        spread.add(entries[i].newPath);
    pass.logs.fullPaths = spread.many();
    std::size_t nameBytes = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const JournalEntry entry = entries[i];
        nameBytes += pass.logs.fullPaths
                         ? entry.oldPath.size() + entry.newPath.size()
                         : pathName(entry.oldPath).size() + pathName(entry.newPath).size();
    }
    reserveSuccessLines(state.texts, pass.logs, entries.size(), nameBytes);
    // What was not put back stays in the journal, with the entries the undo
    // never reached.
    std::vector<bool> left(entries.size(), true);
    std::size_t done = 0;
    for (; done < entries.size(); ++done) {
        if (ui.closeRequested()) {
            pass.logs.counts.stopped = true;
            break;
        }
        const std::size_t i = entries.size() - 1 - done; // last rename first
        left[i] = !putBack(pass, names, rule, entries[i]);
        pacing.entryDone(done + 1);
    }

    rewriteJournal(state, files, entries, left);
    const ClosingNotice notice = undoNotice(state, pass.logs.counts, entries.size() - done);
    reportAndTell(state, files, ui, std::move(pass.logs), notice);
}

} // namespace kaeru
