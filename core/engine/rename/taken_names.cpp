#include "core/engine/rename/taken_names.h"

#include "core/engine/base/own_paths.h"
#include "core/text/path_parts.h"

namespace kaeru {

bool ProbedNames::taken(const std::string& path) {
    return nameTaken(cx_, path);
}

bool ProbedNames::entryOf(const std::string& path, FolderEntry& entry) {
    return cx_.files.examine(path, entry);
}

bool ProbedNames::currentEntryOf(const std::string& path, FolderEntry& entry) {
    return cx_.files.examine(path, entry);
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
    f.listed = listFolders_ && cx_.files.eachFolderEntry(
                                   folder, [&](FolderEntry& entry) { put(f, folder, entry); });
    f.current = f.readAgain = f.listed && renaming_;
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
    cx_.files.eachFolderEntry(folder, [&](FolderEntry& entry) {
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
    if (isProgramFolder(cx_, containingFolder(folder))) {
        for (const std::string& own : ownPaths(cx_.own))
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
    if (!cx_.files.exists(path)) return false;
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
    if (!name) return !folder->listed && cx_.files.examine(path, entry);
    if (!name->known) return cx_.files.examine(path, entry);
    entry.name = pathName(path);
    entry.folder = name->folder;
    entry.id = {name->volume, name->index};
    entry.stamp = name->stamp;
    return true;
}

bool ListedNames::currentEntryOf(const std::string& path, FolderEntry& entry) {
    renaming_ = true;
    Folder* folder;
    nameAt(path, folder);
    if (folder->listed && !folder->readAgain) readAgain(*folder, pathFolder(path));
    // Names told apart by letter case alone are each read by their own.
    const bool fromListing = folder->current && folder->twins.empty();
    if (!fromListing && cx_.files.examine(path, entry)) return true;
    return entryOf(path, entry);
}

void ListedNames::readAgain(Folder& f, const std::string& folder) {
    f.readAgain = true;
    bool twins = false;
    f.current = cx_.files.eachFolderEntry(folder, [&](FolderEntry& entry) {
        const auto held = f.names.try_emplace(keyOf(entry.name));
        Name& name = held.first->second;
        // A name this read already showed in another letter case: names told
        // apart by letter case alone, which may have come since the question.
        if (name.readAgain) {
            twins = true;
            return;
        }
        if (held.second || name.known) name = Name(entry);
        name.readAgain = true;
    });
    if (twins && f.twins.empty()) readTwins(f, folder);
}

void ListedNames::know(const std::string& path, const FolderEntry& entry) {
    const std::string folder = pathFolder(path);
    FolderEntry named = entry;
    named.name = pathName(path);
    put(folderOf(folder), folder, named);
}

void ListedNames::forget(const std::string& path) {
    folderOf(pathFolder(path)).names[keyOf(path)] = Name{};
}

} // namespace kaeru
