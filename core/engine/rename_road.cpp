#include "core/engine/rename_road.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/file_system.h"
#include "core/engine/new_names.h"
#include "core/engine/own_paths.h"
#include "core/engine/user_interface.h"
#include "core/text/path_parts.h"

namespace kaeru {

namespace {

enum class Try { renamed, failed, taken, refused };

// A name in the source's folder that no entry holds, within the path limit:
// an entry at a longer path could not be renamed again, neither on to its
// new name nor back. The source's name with a mark after it, or, where that
// passes the limit, a short name of the folder; none when even that does.
std::string freeTemporaryPath(FileSystem& files, const std::string& source) {
    for (long long k = 1;; ++k) {
        std::string temp = source + "~kaeru" + std::to_string(k);
        if (!fitsPathLimit(temp)) temp = pathFolder(source) + "~" + std::to_string(k);
        if (!fitsPathLimit(temp)) return {};
        if (!files.exists(temp)) return temp;
    }
}

// The one journaled try: the pair, with the identity and stamp of the entry, is
// recorded before `attempt` renames `from` to `to`, and a failure after it.
// The entry is read just before its rename, not taken from what the run
// knew of it: a file saved again since the question is recorded as renamed.
template <typename Attempt>
Try journaled(RenamePass& pass, const std::string& from, const std::string& to, Attempt attempt) {
    FolderEntry entry;
    const bool known = pass.journal.phase != RunJournal::Phase::none &&
                       pass.journal.phase != RunJournal::Phase::dropped &&
                       (pass.files.examine(from, entry) || pass.names.entryOf(from, entry));
    if (!journalRename(pass.state, pass.files, pass.ui, pass.journal, from, to,
                       known ? &entry : nullptr))
        return Try::refused;
    if (attempt()) {
        journalRenamed(pass.journal);
        if (pass.journal.cutShort) ++pass.journal.unrecorded;
        return Try::renamed;
    }
    journalFailedRename(pass.state, pass.files, pass.journal, from, to);
    return Try::failed;
}

// A rename to another name. A failure at a name that has appeared meanwhile
// counts as taken.
Try tryRename(RenamePass& pass, const std::string& from, const std::string& to) {
    const Try t = journaled(pass, from, to, [&] { return pass.files.rename(from, to); });
    if (t == Try::renamed) pass.names.moved(from, to);
    if (t != Try::failed || !pass.files.exists(to)) return t;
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
    FileSystem& files = pass.files;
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
    const TextCatalogue& texts = pass.state.texts;
    if (t == Try::taken) return texts[text::reasonOldNameTaken];
    const RenameError error = pass.files.lastRenameError();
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

// The first numbered name that is free and can be taken. `name` is the last
// one tried; `reason` says why none could be, past the last number.
Try numberedTry(RenamePass& pass, const std::string& source, const std::string& newExt,
                std::string& name, std::string& reason) {
    for (long long n = 2; n <= lastNumber; ++n) {
        name = numberedPath(source, n, newExt);
        if (!fitsPathLimit(name)) {
            // Every later number is as long or longer.
            reason = pass.state.texts[text::pathTooLong];
            return Try::failed;
        }
        if (!pass.names.taken(name)) {
            const Try t = tryRename(pass, source, name);
            if (t != Try::taken) return t;
        }
        pass.pacing.step();
    }
    reason = pass.state.texts[text::noFreeNumber];
    return Try::failed;
}

} // namespace

bool ProbedNames::taken(const std::string& path) {
    return nameTaken(state_, files_, path);
}

bool ProbedNames::entryOf(const std::string& path, FolderEntry& entry) {
    return files_.examine(path, entry);
}

std::string ListedNames::keyOf(const std::string& path) {
    return foldCase(pathName(path));
}

ListedNames::Folder& ListedNames::folderOf(const std::string& folder) {
    const std::string key = foldCase(folder);
    const auto known = folders_.find(key);
    if (known != folders_.end()) return known->second;
    Folder& f = folders_[key];
    // A folder that cannot be listed leaves every name to probes and the
    // renames themselves: a rename never replaces, so a name thought free
    // that is taken only sends the entry on.
    // The entries come one at a time: only their names are held. What the
    // listing shows of an own file replaces what is known of its name.
    takeOwn(f, folder);
    f.listed = listFolders_ &&
               files_.eachFolderEntry(folder, [&](FolderEntry& entry) { put(f, folder, entry); });
    return f;
}

void ListedNames::put(Folder& f, const std::string& folder, const FolderEntry& entry) {
    const std::string key = keyOf(entry.name);
    Name& held = f.names[key];
    if (!f.twinsRead && held.known && EntryId{held.volume, held.index} != entry.id)
        readTwins(f, folder);
    if (!f.twins.empty()) {
        const auto twin = f.twins.find(entry.name);
        if (twin != f.twins.end()) twin->second = Name(entry);
    }
    f.names[key] = Name(entry);
}

void ListedNames::readTwins(Folder& f, const std::string& folder) {
    f.twinsRead = true;
    // The first entry of each name, until another answers to it.
    std::unordered_map<std::string, std::pair<std::string, Name>> first;
    files_.eachFolderEntry(folder, [&](FolderEntry& entry) {
        const auto [seen, isNew] = first.try_emplace(keyOf(entry.name), entry.name, Name(entry));
        if (isNew || seen->second.first == entry.name) return;
        f.twins[seen->second.first] = seen->second.second;
        f.twins[entry.name] = Name(entry);
    });
}

const ListedNames::Name* ListedNames::twinWithKey(const Folder& f, const std::string& key,
                                                  const std::string& except) {
    for (const auto& [name, twin] : f.twins) {
        if (name != except && keyOf(name) == key) return &twin;
    }
    return nullptr;
}

void ListedNames::adopt(const std::string& folder, const FolderEntry& entry) {
    Folder& f = folders_[foldCase(folder)];
    if (!f.listed) {
        f.listed = true;
        takeOwn(f, folder);
    }
    put(f, folder, entry);
}

void ListedNames::takeOwn(Folder& f, const std::string& folder) {
    // Before the listing's entries, which replace these where they stand.
    // The report and the journal are written during and after the run and
    // must not replace an entry renamed onto their names.
    if (isProgramFolder(state_, files_, containingFolder(folder))) {
        for (const std::string& own : ownPaths(state_))
            f.names.emplace(keyOf(own), Name{});
    }
}

ListedNames::Name* ListedNames::nameAt(const std::string& path, Folder*& folder) {
    folder = &folderOf(pathFolder(path));
    if (!folder->twins.empty()) {
        const auto twin = folder->twins.find(pathName(path));
        if (twin != folder->twins.end()) return &twin->second;
    }
    const auto entry = folder->names.find(keyOf(path));
    return entry == folder->names.end() ? nullptr : &entry->second;
}

bool ListedNames::taken(const std::string& path) {
    Folder* folder;
    if (nameAt(path, folder)) return true;
    if (folder->listed) return false;
    if (!files_.exists(path)) return false;
    folder->names.emplace(keyOf(path), Name{});
    return true;
}

void ListedNames::moved(const std::string& from, const std::string& to) {
    Folder& source = folderOf(pathFolder(from));
    const std::string fromKey = keyOf(from);
    Name moving;
    bool wasTwin = false;
    if (!source.twins.empty()) {
        const auto twin = source.twins.find(pathName(from));
        if (twin != source.twins.end()) {
            moving = twin->second;
            source.twins.erase(twin);
            wasTwin = true;
        }
    }
    const auto entry = source.names.find(fromKey);
    if (entry != source.names.end()) {
        if (!wasTwin) moving = entry->second;
        // The entry that still answers to the name in another letter case
        // keeps it taken.
        const Name* other = twinWithKey(source, fromKey, pathName(from));
        if (other) {
            entry->second = *other;
        } else {
            source.names.erase(entry);
        }
    }
    Folder& target = folderOf(pathFolder(to));
    const std::string toKey = keyOf(to);
    if (twinWithKey(target, toKey, pathName(to))) target.twins[pathName(to)] = moving;
    target.names[toKey] = moving;
}

void ListedNames::found(const std::string& path) {
    folderOf(pathFolder(path)).names.emplace(keyOf(path), Name{});
}

bool ListedNames::entryOf(const std::string& path, FolderEntry& entry) {
    Folder* folder;
    const Name* name = nameAt(path, folder);
    if (!name) return !folder->listed && files_.examine(path, entry);
    if (!name->known) return files_.examine(path, entry);
    entry.name = pathName(path);
    entry.folder = name->folder;
    entry.id = {name->volume, name->index};
    entry.stamp = name->stamp;
    return true;
}

void ListedNames::know(const std::string& path, const FolderEntry& entry) {
    const std::string folder = pathFolder(path);
    FolderEntry named = entry;
    named.name = pathName(path);
    put(folderOf(folder), folder, named);
}

bool renamesInPlace(FileSystem& files, const std::string& source, const std::string& target) {
    return sameName(pathName(source), pathName(target)) && files.sameEntry(source, target);
}

EntryOutcome renameEntry(RenamePass& pass, const std::string& source, const std::string& target,
                         const std::string* newExt) {
    const TextCatalogue& texts = pass.state.texts;
    std::string name = target;
    std::string reason;
    Try t;
    if (pathName(target).empty()) {
        t = Try::failed;
        reason = texts[text::emptyName];
    } else if (!fitsPathLimit(target)) {
        t = Try::failed;
        reason = texts[text::pathTooLong];
    } else if (renamesInPlace(pass.files, source, target)) {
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
    appendToLog(pass.state.texts, pass.logs, source, renamed, name, reason);
    return renamed ? EntryOutcome::renamed : EntryOutcome::failed;
}

} // namespace kaeru
