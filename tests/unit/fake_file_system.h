#pragma once
// A file system in memory: one drive, names looked up without regard to
// letter case and stored as given, files with sizes, folders, a current
// folder against which relative paths resolve. It records every rename and
// written file.

#include "core/files/file_system.h"
#include "core/text/path_parts.h"
#include "core/text/utf.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kaeru::testing_support {

// UTF-8 `in` in code page 932, or (`toCodePage` false) code page 932 `in`
// in UTF-8, as the system converts it; false when any of it cannot be.
bool convertCodePage932(bool toCodePage, const std::string& in, std::string& out);

class FakeFileSystem : public FileSystem {
  public:
    // --- Setting up ----------------------------------------------------------
    std::string currentFolder = "C:\\";
    // A case-only rename reports success but leaves the old spelling.
    bool keepSpellingOnCaseRename = false;
    bool failWrites = false;
    // Appends and removals fail, as in a folder that cannot be written.
    bool failAppends = false;
    // How many appends succeed before every later one fails, as on a disk
    // that fills up; -1 for no end.
    int appendsLeft = -1;
    // Renames for which this answers true fail.
    std::function<bool(const std::string& from, const std::string& to)> refuseRename;
    // The reason such a refused rename gives.
    RenameError refusedWith;
    // Listings answered by pattern instead of from the entries.
    std::map<std::string, std::vector<std::string>> scriptedListings;
    // How many names outside code page 932 each listing of the folder (full,
    // without a trailing separator) meets and leaves out.
    std::map<std::string, std::vector<std::string>> unhandledNames;
    // When set, every probe (of a size or of an existence) is recorded here
    // as "probe <path>", every listing as "list <pattern> files|folders".
    std::vector<std::string>* trace = nullptr;
    // When set, called at every probe.
    std::function<void()> onProbe;
    // Files that cannot be removed, as one another program holds open.
    std::function<bool(const std::string& path)> refuseRemove;

    FakeFileSystem() { entries_["C:\\"] = {"C:\\", true, 0}; }

    // Full paths; missing parent folders are made too. A size of -1 makes a
    // file that exists but cannot be opened.
    void addFile(const std::string& path, long long size = 1) { add(path, false, size); }
    void addFolder(const std::string& path) { add(path, true, 0); }
    void lockFolder(const std::string& path) { locked_.insert(fold(path)); }
    // Another spelling of a folder, as a link, a junction or a mapped drive
    // gives it: every path below `alias` names the entry below `real`.
    void addAlias(const std::string& alias, const std::string& real) {
        aliases_[fold(alias)] = real;
    }
    // A new entry in place of the one at `path`: the same name, another
    // identity, as when a file is deleted and another made under its name.
    void replace(const std::string& path) {
        const Entry* e = find(path);
        if (!e) return;
        Entry& entry = entries_[fold(e->path)];
        entry.id = ++lastId_;
        entry.created = entry.written = ++clock_;
    }
    // A new file in place of the one at `path`, given its file index again
    // as ext4 gives a freed inode to the next new file, of the same size.
    void replaceKeepingIndex(const std::string& path) {
        const Entry* e = find(path);
        if (!e) return;
        Entry& entry = entries_[fold(e->path)];
        entry.created = entry.written = ++clock_;
    }
    // The file at `path` written since: a new last-write time and size.
    void edit(const std::string& path) {
        const Entry* e = find(path);
        if (!e) return;
        Entry& entry = entries_[fold(e->path)];
        entry.written = ++clock_;
        ++entry.size;
    }
    // A FAT volume: its file index is the position of the directory entry,
    // which a rename to a longer name may move.
    bool indexIsSlot = false;
    void moveSlotOnRename() { indexIsSlot = true; }

    // --- What happened -------------------------------------------------------
    std::vector<std::string> renames; // "from > to", " failed" appended on failure
    std::size_t readBytes = 0;        // what the last readFile handed over

    std::map<std::string, std::string> written;
    std::map<std::string, std::string> appended; // files grown by appendFile

    // What the file written or grown at `path` holds now; empty when none.
    std::string textOf(const std::string& path) const {
        for (const auto* files : {&appended, &written}) {
            const auto it = files->find(path);
            if (it != files->end()) return it->second;
        }
        return {};
    }

    bool isFile(const std::string& path) const {
        const Entry* e = find(path);
        return e && !e->folder;
    }
    bool isFolder(const std::string& path) const {
        const Entry* e = find(path);
        return e && e->folder;
    }

    // --- FileSystem ----------------------------------------------------------------
    long long probeSize(const std::string& path) override {
        if (trace) trace->push_back("probe " + path);
        if (onProbe) onProbe();
        const Entry* e = find(path);
        return e && !e->folder ? e->size : -1;
    }

    int countFolders(const std::string& pattern) override {
        const std::string name = pathName(pattern);
        if (name.empty() || name == "." || name == "..") return 0;
        const std::string folderPart = pathFolder(pattern);
        const Entry* parent = find(folderPart.empty() ? "." : folderPart);
        if (!parent || !parent->folder) return 0;
        int count = 0;
        for (const auto& [key, e] : entries_) {
            if (e.folder && key != "C:\\" && parentOf(key) == fold(parent->path) &&
                wildcardMatch(fold(name), fold(pathName(e.path))))
                ++count;
        }
        return count;
    }

    std::vector<std::string> listNames(const std::string& pattern, EntryKind kind,
                                       std::vector<std::string>* unhandled = nullptr) override {
        if (trace)
            trace->push_back("list " + pattern +
                             (kind == EntryKind::folders ? " folders" : " files"));
        const auto scripted = scriptedListings.find(pattern);
        if (scripted != scriptedListings.end()) return scripted->second;
        std::vector<std::string> names;
        const std::string name = pathName(pattern);
        const std::string folderPart = pathFolder(pattern);
        const Entry* parent = find(folderPart.empty() ? "." : folderPart);
        if (name.empty() || !parent || !parent->folder) return names;
        const auto skipped = unhandledNames.find(parent->path);
        if (unhandled && skipped != unhandledNames.end())
            unhandled->insert(unhandled->end(), skipped->second.begin(), skipped->second.end());
        for (const auto& [key, e] : entries_) {
            if (key != "C:\\" && e.folder == (kind == EntryKind::folders) &&
                parentOf(key) == fold(parent->path) &&
                listingMatch(fold(name), fold(pathName(e.path))))
                names.push_back(pathName(e.path));
        }
        return names;
    }

    bool eachFolderEntry(const std::string& folder, const TakeEntry& take,
                         const TakeEntry* takeUnhandled = nullptr) override {
        std::vector<FolderEntry> entries;
        std::vector<FolderEntry> unhandled;
        const bool listed = listFolder(folder, entries, takeUnhandled ? &unhandled : nullptr);
        for (FolderEntry& entry : unhandled)
            (*takeUnhandled)(entry);
        for (FolderEntry& entry : entries)
            take(entry);
        return listed;
    }

    // The listing whole, as eachFolderEntry hands it over.
    virtual bool listFolder(const std::string& folder, std::vector<FolderEntry>& entries,
                            std::vector<FolderEntry>* unhandled = nullptr) {
        entries.clear();
        if (trace) trace->push_back("list " + folder);
        const Entry* parent = find(folder);
        if (!parent || !parent->folder) return false;
        const auto skipped = unhandledNames.find(parent->path);
        if (unhandled && skipped != unhandledNames.end()) {
            for (const std::string& name : skipped->second)
                unhandled->push_back({name, {}, false, {}});
        }
        const auto scripted = scriptedListings.find(folder + "*");
        if (scripted != scriptedListings.end()) {
            for (const std::string& name : scripted->second) {
                const Entry* e = find(folder + name);
                entries.push_back({name,
                                   {0x5A000000u, e ? e->id : 0},
                                   e && e->folder,
                                   e ? stampOf(*e) : EntryStamp{}});
            }
            return true;
        }
        for (const auto& [key, e] : entries_) {
            if (key != "C:\\" && parentOf(key) == fold(parent->path))
                entries.push_back({pathName(e.path), {0x5A000000u, e.id}, e.folder, stampOf(e)});
        }
        return true;
    }

    bool changeFolder(const std::string& path) override {
        if (path.find_first_of("*?") != std::string::npos) return false;
        const Entry* e = find(path);
        if (!e || !e->folder || locked_.count(fold(e->path))) return false;
        currentFolder = e->path;
        return true;
    }

    std::string fullPath(const std::string& path) override { return resolve(path); }

    bool rename(const std::string& from, const std::string& to) override {
        const bool ok = doRename(from, to);
        renames.push_back(from + " > " + to + (ok ? "" : " failed"));
        return ok;
    }

    RenameError lastRenameError() override { return lastError_; }

    bool sameEntry(const std::string& a, const std::string& b) override {
        const Entry* ea = find(a);
        return ea && ea == find(b);
    }

    bool identify(const std::string& path, EntryId& id) override {
        const Entry* e = find(path);
        if (!e) return false;
        id = {0x5A000000u, e->id};
        return true;
    }

    bool examine(const std::string& path, FolderEntry& entry) override {
        if (trace) trace->push_back("probe " + path);
        const Entry* e = find(path);
        if (!e) return false;
        entry = {pathName(e->path), {0x5A000000u, e->id}, e->folder, stampOf(*e)};
        return true;
    }

    bool indexSurvivesRename(const std::string&) override { return !indexIsSlot; }

    bool exists(const std::string& path) override {
        if (trace) trace->push_back("probe " + path);
        if (onProbe) onProbe();
        return find(path) != nullptr;
    }

    std::string storedName(const std::string& path) override {
        const Entry* e = find(path);
        return e ? pathName(e->path) : std::string();
    }

    bool writeFile(const std::string& path, const std::string& bytes) override {
        if (failWrites) return false;
        appended.erase(path);
        written[path] = bytes;
        return true;
    }

    bool appendFile(const std::string& path, const std::string& bytes) override {
        if (failAppends || appendsLeft == 0) return false;
        if (appendsLeft > 0) --appendsLeft;
        const auto whole = written.find(path);
        if (whole != written.end()) {
            appended[path] = whole->second;
            written.erase(whole);
        }
        appended[path] += bytes;
        return true;
    }

    bool readFile(const std::string& path, std::string& bytes,
                  std::size_t limit = static_cast<std::size_t>(-1)) override {
        readBytes = 0;
        for (const auto* files : {&appended, &written}) {
            const auto it = files->find(path);
            if (it == files->end()) continue;
            bytes = it->second.substr(0, limit);
            readBytes = bytes.size();
            return true;
        }
        return false;
    }

    bool canReplace(const std::string& path, RenameError& why) override {
        if (refuseRemove && refuseRemove(path)) {
            why = {RenameFailure::inUse, 32};
            return false;
        }
        if (!failAppends) return true;
        why = {RenameFailure::accessDenied, 5};
        return false;
    }

    // Character by character, so that one the code page lacks becomes a
    // single "?" (iconv would stop there).
    std::string codePage932Of(const std::string& text) override {
        std::string bytes;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t start = at;
            nextCharacter(text, at);
            std::string one;
            if (!convertCodePage932(true, text.substr(start, at - start), one)) one = "?";
            bytes += one;
        }
        return bytes;
    }

    bool fromCodePage932(const std::string& bytes, std::string& text) override {
        return convertCodePage932(false, bytes, text);
    }

    bool removeFile(const std::string& path) override {
        if (failAppends || (refuseRemove && refuseRemove(path))) return false;
        appended.erase(path);
        written.erase(path);
        const Entry* e = find(path);
        if (e && !e->folder) entries_.erase(fold(e->path));
        return true;
    }

  private:
    struct Entry {
        std::string path; // full, as stored
        bool folder;
        long long size;       // -1: cannot be opened
        std::uint64_t id = 0; // its file index, kept through renames
        std::int64_t created = 0;
        std::int64_t written = 0;
    };
    std::map<std::string, Entry> entries_; // by folded full path
    std::set<std::string> locked_;
    std::map<std::string, std::string> aliases_; // folded alias to the real folder
    std::uint64_t lastId_ = 0;
    std::int64_t clock_ = 1000; // the file times, one tick a change

    static EntryStamp stampOf(const Entry& e) {
        if (e.folder) return {e.created, 0, 0};
        return {e.created, e.written, e.size};
    }

    // Letters folded as Windows folds names, full-width ones included.
    static std::string fold(const std::string& s) { return foldCase(s); }

    static std::string parentOf(const std::string& full) {
        std::string folder = pathFolder(full);
        if (folder.size() > 3) folder.pop_back(); // keep "C:\" whole
        return folder;
    }

    static bool wildcardMatch(const std::string& pattern, const std::string& name) {
        if (pattern.empty()) return name.empty();
        if (pattern[0] == '*')
            return wildcardMatch(pattern.substr(1), name) ||
                   (!name.empty() && wildcardMatch(pattern, name.substr(1)));
        if (name.empty()) return false;
        return (pattern[0] == '?' || pattern[0] == name[0]) &&
               wildcardMatch(pattern.substr(1), name.substr(1));
    }

    // As the system lists: a pattern that ends in ".*" also takes names
    // without a dot, so "*.*" lists every name.
    static bool listingMatch(const std::string& pattern, const std::string& name) {
        if (wildcardMatch(pattern, name)) return true;
        const std::size_t n = pattern.size();
        return n >= 2 && pattern.compare(n - 2, 2, ".*") == 0 &&
               name.find('.') == std::string::npos && wildcardMatch(pattern.substr(0, n - 2), name);
    }

    // The full path without "." and ".." components; a separator at the end
    // is kept, as the system does. Empty for an empty path.
    std::string resolve(const std::string& path) const {
        if (path.empty()) return {};
        std::string p = path;
        for (char& c : p)
            if (c == '/') c = '\\';
        std::string rest;
        if (p.size() >= 2 && p[1] == ':')
            rest = p.size() > 2 && p[2] == '\\' ? p.substr(3)
                                                : currentFolder.substr(3) + "\\" + p.substr(2);
        else if (p[0] == '\\')
            rest = p.substr(1);
        else
            rest = currentFolder.substr(3) + "\\" + p;
        std::vector<std::string> parts;
        for (const std::string& part : splitAt(rest, '\\')) {
            if (part.empty() || part == ".") continue;
            if (part == "..") {
                if (!parts.empty()) parts.pop_back();
                continue;
            }
            parts.push_back(part);
        }
        std::string full = "C:\\";
        for (std::size_t i = 0; i < parts.size(); ++i)
            full += (i ? "\\" : "") + parts[i];
        if (!parts.empty() && pathName(p).empty()) full += "\\";
        return full;
    }

    // The path through the real folder where it starts with an alias.
    std::string unaliased(const std::string& full) const {
        const std::string folded = fold(full);
        for (const auto& [alias, real] : aliases_) {
            if (folded == alias) return real;
            if (folded.compare(0, alias.size() + 1, alias + "\\") == 0)
                return real + full.substr(alias.size());
        }
        return full;
    }

    // A separator at the end names only a folder.
    const Entry* find(const std::string& path) const {
        std::string full = unaliased(resolve(path));
        if (full.empty()) return nullptr;
        const bool folderOnly = full.size() > 3 && pathName(full).empty();
        if (folderOnly) full.pop_back();
        auto it = entries_.find(fold(full));
        if (it == entries_.end() || (folderOnly && !it->second.folder)) return nullptr;
        return &it->second;
    }

    void add(const std::string& path, bool folder, long long size) {
        const std::string parent = parentOf(path);
        if (!find(parent)) addFolder(parent);
        ++clock_;
        entries_[fold(path)] = {path, folder, size, ++lastId_, clock_, clock_};
    }

    RenameError lastError_;

    bool doRename(const std::string& from, const std::string& to) {
        if (refuseRename && refuseRename(from, to)) {
            lastError_ = refusedWith;
            return false;
        }
        const Entry* source = find(from);
        if (!source || source->path == "C:\\") return false;
        const std::string oldKey = fold(source->path);
        // The current folder and the folders around it cannot be renamed.
        const std::string current = fold(currentFolder) + "\\";
        if (current.compare(0, oldKey.size() + 1, oldKey + "\\") == 0) return false;

        std::string newPath = resolve(to);
        if (newPath.empty() || pathName(newPath).empty()) return false;
        const Entry* parent = find(parentOf(newPath));
        if (!parent || !parent->folder) return false;
        newPath =
            (parent->path.size() > 3 ? parent->path + "\\" : parent->path) + pathName(newPath);
        const Entry* taken = find(newPath);
        if (taken && taken != source) return false;
        if (taken && keepSpellingOnCaseRename) return true;

        // Move the entry and everything below it.
        std::map<std::string, Entry> moved;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->first == oldKey ||
                it->first.compare(0, oldKey.size() + 1, oldKey + "\\") == 0) {
                Entry e = it->second;
                e.path = newPath + e.path.substr(oldKey.size());
                if (indexIsSlot && it->first == oldKey) e.id = ++lastId_;
                moved[fold(e.path)] = e;
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
        entries_.insert(moved.begin(), moved.end());
        // A file's contents go with it.
        for (auto* files : {&appended, &written}) {
            const auto contents = files->find(from);
            if (contents == files->end()) continue;
            (*files)[newPath] = contents->second;
            files->erase(contents);
        }
        return true;
    }
};

} // namespace kaeru::testing_support
