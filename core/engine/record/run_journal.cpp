#include "core/engine/record/run_journal.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/base/free_number.h"
#include "core/engine/base/user_interface.h"
#include "core/engine/record/entry_identity.h"
#include "core/engine/record/journal_file.h"
#include "core/engine/report/notice_parts.h"
#include "core/files/file_system.h"

namespace kaeru {

namespace {

// Asked when the journal fails during the run; いいえ is the default.
bool goOnWithoutJournal(const EngineContext& cx) {
    return consents(
        cx.ui.messageBox(cx.texts[text::journalUnwritable], "", styleYesNo | styleDefaultNo));
}

// The journal of an earlier run, or of this one cut short, is left where it
// cannot pass for a whole record, also after a restart: moved to a free name
// beside it (a rename needs no write to the file itself), or, where another
// program holds it so that even that fails, marked outdated by a file beside
// it. A journal cut short is marked in any case, with the count of the
// renames it lacks; on a full disk the journal moved aside makes room for
// that mark. The context knows it too, for as long as the program runs.
void outdateJournal(const EngineContext& cx, const std::string& count, std::string& aside) {
    FileSystem& files = cx.files;
    cx.journalOutdated = true;
    const std::string path = cx.own.journal;
    if (files.exists(path)) {
        const auto candidate = [&](long long k) { return path + "~" + std::to_string(k); };
        NumberIs found;
        const long long k = searchNumbers(
            1, 99,
            [&](long long n) {
                return files.exists(candidate(n)) ? NumberIs::taken : NumberIs::free;
            },
            found);
        if (found == NumberIs::free && files.rename(path, candidate(k))) aside = candidate(k);
    }
    if (count.empty() && !files.exists(path)) return;
    const std::string mark = cx.texts[text::outdatedMarkText] + lineEnd + count;
    if (files.writeFile(cx.own.outdatedMark, mark) || aside.empty()) return;
    files.removeFile(aside);
    files.writeFile(cx.own.outdatedMark, mark);
}

std::string countLine(const TextCatalogue& texts, std::size_t count) {
    return texts[text::unrecordedCountLabel] + countText(texts, count) + lineEnd;
}

// Replaces the journal by one without renames, the mark of an earlier run
// first: one that stays (another program holds it) would outdate this run's
// journal too.
bool replaceJournal(const EngineContext& cx) {
    if (!cx.files.removeFile(cx.own.outdatedMark) || !emptyJournal(cx)) return false;
    cx.journalOutdated = false;
    return true;
}

} // namespace

bool findJournalTrouble(const EngineContext& cx, JournalTrouble& trouble) {
    for (const std::string* path : {&cx.own.outdatedMark, &cx.own.journal}) {
        if (!cx.files.canReplace(*path, trouble.why)) {
            trouble.path = *path;
            return true;
        }
    }
    return false;
}

std::vector<std::string> journalTroubleLines(const TextCatalogue& texts,
                                             const JournalTrouble& trouble) {
    std::string why;
    switch (trouble.why.kind) {
    case RenameFailure::inUse:
        why = texts[text::journalInUse];
        break;
    case RenameFailure::accessDenied:
        why = texts[text::journalDenied];
        break;
    case RenameFailure::unknown:
        break;
    default:
        why = fillIn(texts[text::journalError], {std::to_string(trouble.why.code)});
        break;
    }
    return {fillIn(texts[text::journalTrouble], {trouble.path, why}), texts[text::noWayBack]};
}

RunJournal runJournal(bool withoutWayBack) {
    RunJournal journal;
    journal.phase = RunJournal::Phase::toStart;
    journal.withoutWayBack = withoutWayBack;
    return journal;
}

bool journalRename(const EngineContext& cx, RunJournal& journal, const std::string& oldPath,
                   const std::string& newPath, const FolderEntry* known) {
    using Phase = RunJournal::Phase;
    if (journal.phase == Phase::toStart) {
        if (journal.withoutWayBack) {
            journal.phase = Phase::dropped;
            outdateJournal(cx, "", journal.aside);
            return true;
        }
        // A run that renames nothing leaves the last run's journal: it is
        // kept to be put back should every try fail. An outdated one offers
        // no undo either way.
        journal.earlierKept =
            !journalOutdated(cx) && cx.files.readFile(cx.own.journal, journal.earlier);
        if (!replaceJournal(cx)) {
            if (!goOnWithoutJournal(cx)) return false;
            journal.phase = Phase::dropped;
            outdateJournal(cx, "", journal.aside);
            return true;
        }
        journal.phase = Phase::keeping;
    }
    if (journal.phase != Phase::keeping) return true;
    JournalEntry entry(oldPath, newPath);
    if (known) recordEntry(entry, *known);
    if (cx.files.appendFile(cx.own.journal, journalRenameLine(entry))) return true;
    if (!goOnWithoutJournal(cx)) return false;
    journal.phase = Phase::dropped;
    journal.cutShort = true;
    outdateJournal(cx, "", journal.aside);
    return true;
}

void journalFailedRename(const EngineContext& cx, RunJournal& journal, const std::string& oldPath,
                         const std::string& newPath) {
    if (!journal.keeping()) return;
    // Should this line be lost, the journal lists a rename that did not
    // happen; an undo finds the entry still under its old name and leaves it.
    cx.files.appendFile(cx.own.journal, journalFailureLine(cx.texts, oldPath, newPath));
}

void journalRenamed(RunJournal& journal) {
    journal.renamed = true;
    journal.earlier.clear();
}

void finishJournal(const EngineContext& cx, RunJournal& journal) {
    if (journal.keeping() && !journal.renamed && journal.earlierKept)
        cx.files.writeFile(cx.own.journal, journal.earlier);
    if (journal.cutShort)
        outdateJournal(cx, countLine(cx.texts, journal.unrecorded), journal.aside);
}

} // namespace kaeru
