#include "core/engine/rename/rename_road.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/base/free_number.h"
#include "core/files/file_system.h"
#include "core/engine/rename/new_names.h"
#include "core/engine/base/user_interface.h"
#include "core/text/path_parts.h"

#include <climits>

namespace kaeru {

namespace {

enum class Try { renamed, failed, taken, refused };

// A name in the source's folder that no entry holds, within the path limit:
// an entry at a longer path could not be renamed again, neither on to its
// new name nor back. The source's name with a mark after it, or, where that
// passes the limit, a short name of the folder; none when even that does.
std::string freeTemporaryPath(FileSystem& files, const std::string& source) {
    const auto temporary = [&](long long k) {
        std::string temp = source + "~kaeru" + std::to_string(k);
        if (!fitsPathLimit(temp)) temp = pathFolder(source) + "~" + std::to_string(k);
        return temp;
    };
    NumberIs found;
    const long long k = searchNumbers(
        1, LLONG_MAX,
        [&](long long n) {
            const std::string temp = temporary(n);
            if (!fitsPathLimit(temp)) return NumberIs::past;
            return files.exists(temp) ? NumberIs::taken : NumberIs::free;
        },
        found);
    return found == NumberIs::free ? temporary(k) : std::string();
}

// The one journaled try: the pair, with the identity and stamp of the entry, is
// recorded before `attempt` renames `from` to `to`, and a failure after it.
// The entry is recorded as the disk shows it at its rename, not as the run
// knew it before the question: a file saved again meanwhile is put back.
template <typename Attempt>
Try journaled(RenamePass& pass, const std::string& from, const std::string& to, Attempt attempt) {
    FolderEntry entry;
    const bool known = pass.journal.phase != RunJournal::Phase::none &&
                       pass.journal.phase != RunJournal::Phase::dropped &&
                       pass.names.currentEntryOf(from, entry);
    if (!journalRename(pass.cx, pass.journal, from, to, known ? &entry : nullptr))
        return Try::refused;
    if (attempt()) {
        journalRenamed(pass.journal);
        if (pass.journal.cutShort) ++pass.journal.unrecorded;
        return Try::renamed;
    }
    journalFailedRename(pass.cx, pass.journal, from, to);
    return Try::failed;
}

// A rename to another name. A failure at a name that has appeared meanwhile
// counts as taken.
Try tryRename(RenamePass& pass, const std::string& from, const std::string& to) {
    const Try t = journaled(pass, from, to, [&] { return pass.cx.files.rename(from, to); });
    if (t == Try::renamed) pass.names.moved(from, to);
    if (t != Try::failed || !pass.cx.files.exists(to)) return t;
    pass.names.found(to);
    return Try::taken;
}

// True when another entry of the folder answers to the name of `path` in
// another letter case, as in a folder that tells letter case apart: an entry
// that left that name for a detour could not come back to it.
bool otherSpellingStands(FileSystem& files, const std::string& path) {
    const std::string name = pathName(path);
    for (const EntryKind kind : {EntryKind::files, EntryKind::folders}) {
        for (const std::string& listed : files.listNames(pathFolder(path) + name + "*", kind)) {
            if (listed != name && sameName(listed, name)) return true;
        }
    }
    return false;
}

// `target` names the source itself in another spelling. Some file systems
// accept such a rename and keep the old spelling; the entry then goes
// through a free name, unless another entry answers to its names in another
// letter case: `spellingTaken` then says that the new name is taken, and the
// entry keeps its old one. `nameLeft` is where the entry stands when it
// could be put back neither way.
bool renameSpelling(RenamePass& pass, const std::string& source, const std::string& target,
                    std::string& nameLeft, bool& spellingTaken) {
    FileSystem& files = pass.cx.files;
    const bool accepted = files.rename(source, target);
    if (accepted && files.storedName(target) == pathName(target)) return true;
    if (otherSpellingStands(files, source)) {
        spellingTaken = true;
        return false;
    }
    if (!accepted) return false;
    const std::string temp = freeTemporaryPath(files, source);
    if (temp.empty() || !files.rename(source, temp)) return false;
    if (files.rename(temp, target)) return true;
    if (!files.rename(temp, source)) {
        nameLeft = temp;
        pass.names.moved(source, temp);
    }
    return false;
}

// The line that says why an entry was not renamed: its name is taken (only
// an undo, which takes no numbered name, stops there), or the system's
// reason for the rename's failure. An undo's entry was not put back, where a
// run's was not changed: each reason says which.
std::string failureReason(RenamePass& pass, Try t, bool puttingBack) {
    const TextCatalogue& texts = pass.cx.texts;
    if (t == Try::taken) return texts[text::reasonOldNameTaken];
    const RenameError error = pass.cx.files.lastRenameError();
    switch (error.kind) {
    case RenameFailure::unknown:
        return {};
    case RenameFailure::inUse:
        return texts[puttingBack ? text::undoReasonInUse : text::reasonInUse];
    case RenameFailure::accessDenied:
        return texts[puttingBack ? text::undoReasonAccessDenied : text::reasonAccessDenied];
    case RenameFailure::notFound:
        return texts[puttingBack ? text::undoReasonNotFound : text::reasonNotFound];
    case RenameFailure::nameTooLong:
        return texts[text::pathTooLong];
    case RenameFailure::other:
        break;
    }
    return fillIn(texts[puttingBack ? text::undoReasonOther : text::reasonOther],
                  {std::to_string(error.code)});
}

// The first numbered name that is free and can be taken, for a target
// found taken at the rename: the names are searched where the plan searched
// them, from the number after each one a try found taken. `name` is the last
// one tried; `reason` says why none could be given.
Try numberedTry(RenamePass& pass, const std::string& source, const std::string& newExt,
                std::string& name, std::string& reason) {
    for (long long from = 2;;) {
        const ChosenName chosen = freeNumberedName(pass.names, source, newExt, from, &pass.pacing);
        if (!chosen.path.empty()) name = chosen.path;
        if (chosen.reason != 0) {
            reason = pass.cx.texts[chosen.reason];
            return Try::failed;
        }
        const Try t = tryRename(pass, source, name);
        if (t != Try::taken) return t;
        pass.pacing.step();
        from = chosen.number + 1;
    }
}

} // namespace

EntryOutcome renameEntry(RenamePass& pass, const std::string& source, const std::string& target,
                         const std::string* newExt) {
    const TextCatalogue& texts = pass.cx.texts;
    std::string name = target;
    std::string reason;
    Try t;
    if (const std::size_t unusable = unusableName(target)) {
        t = Try::failed;
        reason = texts[unusable];
    } else if (renamesInPlace(pass.cx.files, source, target)) {
        bool spellingTaken = false;
        t = journaled(pass, source, target,
                      [&] { return renameSpelling(pass, source, target, name, spellingTaken); });
        if (t == Try::failed && spellingTaken) t = Try::taken;
    } else {
        t = pass.names.taken(target) ? Try::taken : tryRename(pass, source, target);
    }
    if (t == Try::taken && newExt) t = numberedTry(pass, source, *newExt, name, reason);
    if (t == Try::refused) return EntryOutcome::refused;
    const bool renamed = t == Try::renamed;
    // Only an undo renames without a new extension.
    if (!renamed && reason.empty()) reason = failureReason(pass, t, newExt == nullptr);
    appendToLog(texts, pass.logs, source, renamed, name, reason);
    return renamed ? EntryOutcome::renamed : EntryOutcome::failed;
}

RoadEnd renameAll(RenamePass& pass, const Renames& renames, const RoadRules& rules) {
    RoadEnd end;
    for (; end.reached < renames.size(); ++end.reached) {
        const std::size_t i = end.reached;
        if (rules.stopsOnClose && pass.cx.ui.closeRequested()) {
            pass.logs.counts.stopped = true;
            break;
        }
        const EntryCheck check = rules.checks ? rules.checks->check(i) : EntryCheck::rename;
        bool done = check == EntryCheck::done;
        if (check == EntryCheck::rename) {
            const EntryOutcome outcome =
                renameEntry(pass, renames.source(i), renames.target(i), rules.numbering);
            if (outcome == EntryOutcome::refused) {
                end.refused = true;
                break;
            }
            done = outcome == EntryOutcome::renamed;
        }
        if (rules.checks) rules.checks->after(i, done);
        pass.pacing.entryDone(i + 1);
    }
    return end;
}

} // namespace kaeru
