#pragma once
// A file system in memory whose every call costs the same however many
// entries it holds (hash lookups; a listing costs its folder's entries), so
// that the engine's own growth shows in the figures of the engine bench.
// One drive, names looked up without regard to letter case, full paths
// "C:\..." or names relative to the current folder.

#include "core/files/file_system.h"
#include "core/text/path_parts.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kaeru::bench {

// The bytes every ConstantFileSystem holds for the files written to it, kept
// as they change so that a heap count can leave them apart at any moment.
inline std::size_t fileBytes = 0;

class ConstantFileSystem : public FileSystem {
  public:
    ConstantFileSystem() { nodes_[root_] = Node{root_, true, 0, 0, ++lastIndex_}; }

    void addFolder(const std::string& path) { add(path, true); }
    void addFile(const std::string& path) { add(path, false); }

    long long probeSize(const std::string& path) override {
        const Node* n = find(path);
        return n && !n->folder ? n->size : -1;
    }
    int countFolders(const std::string& pattern) override {
        const Node* n = find(pattern);
        return n && n->folder ? 1 : 0;
    }
    std::vector<std::string> listNames(const std::string& pattern, EntryKind kind,
                                       std::vector<std::string>* unhandled = nullptr) override {
        (void)unhandled;
        std::vector<std::string> names;
        const std::string folder = keyOf(pathFolder(absolute(pattern)));
        const std::string suffix = foldCase(pathName(pattern)).substr(1); // "*.txt" -> ".txt"
        const bool all = suffix.empty() || suffix == ".*";
        const auto children = children_.find(folder);
        if (children == children_.end()) return names;
        for (const std::string& key : children->second) {
            const Node& n = nodes_.at(key);
            if (n.folder != (kind == EntryKind::folders)) continue;
            if (all || (key.size() >= suffix.size() &&
                        key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0))
                names.push_back(pathName(n.path));
        }
        return names;
    }
    bool eachFolderEntry(const std::string& folder, const TakeEntry& take,
                         const TakeEntry* takeUnhandled = nullptr) override {
        (void)takeUnhandled;
        const auto children = children_.find(keyOf(absolute(folder)));
        if (children == children_.end()) return false;
        for (const std::string& key : children->second) {
            FolderEntry e = entryOf(nodes_.at(key));
            take(e);
        }
        return true;
    }
    bool changeFolder(const std::string& path) override {
        const Node* n = find(path);
        if (!n || !n->folder) return false;
        current_ = n->path;
        return true;
    }
    std::string fullPath(const std::string& path) override { return absolute(path); }
    bool rename(const std::string& from, const std::string& to) override {
        const std::string fromKey = keyOf(absolute(from));
        const std::string toKey = keyOf(absolute(to));
        const auto source = nodes_.find(fromKey);
        if (source == nodes_.end() || source->second.folder) return false;
        if (toKey != fromKey && nodes_.count(toKey)) return false;
        Node moved = source->second;
        moved.path = absolute(to);
        children_[parentKey(fromKey)].erase(fromKey);
        nodes_.erase(source);
        children_[parentKey(toKey)].insert(toKey);
        nodes_[toKey] = std::move(moved);
        return true;
    }
    bool sameEntry(const std::string& a, const std::string& b) override {
        const Node* na = find(a);
        return na && na == find(b);
    }
    bool identify(const std::string& path, EntryId& id) override {
        const Node* n = find(path);
        if (!n) return false;
        id = {volume_, n->index};
        return true;
    }
    bool examine(const std::string& path, FolderEntry& entry) override {
        const Node* n = find(path);
        if (!n) return false;
        entry = entryOf(*n);
        return true;
    }
    bool indexSurvivesRename(const std::string&) override { return true; }
    bool exists(const std::string& path) override { return find(path) != nullptr; }
    std::string storedName(const std::string& path) override {
        const Node* n = find(path);
        return n ? pathName(n->path) : std::string();
    }
    bool writeFile(const std::string& path, const std::string& bytes) override {
        Contents& c = contents_[keyOf(absolute(path))];
        c = Contents{};
        c.append(bytes);
        return true;
    }
    bool appendFile(const std::string& path, const std::string& bytes) override {
        contents_[keyOf(absolute(path))].append(bytes);
        return true;
    }
    bool readFile(const std::string& path, std::string& bytes,
                  std::size_t limit = static_cast<std::size_t>(-1)) override {
        const auto it = contents_.find(keyOf(absolute(path)));
        if (it == contents_.end()) return false;
        it->second.read(bytes, limit);
        return true;
    }
    bool removeFile(const std::string& path) override {
        contents_.erase(keyOf(absolute(path)));
        return true;
    }

    // The bytes the files written by the program hold (the journal, the
    // report), which a real disk keeps outside the process.
    std::size_t writtenBytes() const {
        std::size_t bytes = 0;
        for (const auto& [key, text] : contents_)
            bytes += text.held();
        return bytes;
    }

  private:
    // A file's bytes in blocks of one size: appending never copies what the
    // file holds already, so the journal grows as it would on a disk, with
    // no second copy of it in the heap each time it grows.
    class Contents {
      public:
        void append(const std::string& bytes) {
            for (std::size_t done = 0; done < bytes.size();) {
                const std::size_t at = size_ % blockSize;
                if (at == 0) {
                    blocks_.push_back(std::make_unique<char[]>(blockSize));
                    fileBytes += blockSize;
                }
                const std::size_t n = std::min(blockSize - at, bytes.size() - done);
                std::memcpy(blocks_.back().get() + at, bytes.data() + done, n);
                done += n;
                size_ += n;
            }
        }
        void read(std::string& bytes, std::size_t limit) const {
            const std::size_t n = std::min(limit, size_);
            bytes.clear();
            bytes.reserve(n);
            for (std::size_t i = 0; bytes.size() < n; ++i)
                bytes.append(blocks_[i].get(), std::min(blockSize, n - bytes.size()));
        }
        std::size_t held() const { return blocks_.size() * blockSize; }

        Contents() = default;
        Contents(Contents&& o) noexcept : blocks_(std::move(o.blocks_)), size_(o.size_) {
            o.size_ = 0;
        }
        Contents& operator=(Contents&& o) noexcept {
            release();
            blocks_ = std::move(o.blocks_);
            size_ = o.size_;
            o.size_ = 0;
            return *this;
        }
        ~Contents() { release(); }

      private:
        void release() {
            fileBytes -= blocks_.size() * blockSize;
            blocks_.clear();
            size_ = 0;
        }
        static constexpr std::size_t blockSize = 64 * 1024;
        std::vector<std::unique_ptr<char[]>> blocks_;
        std::size_t size_ = 0;
    };
    struct Node {
        std::string path; // full, as stored
        bool folder = false;
        long long size = 1;
        long long written = 0;
        std::uint64_t index = 0;
    };
    static EntryStamp stampOf(const Node& n) {
        EntryStamp stamp;
        stamp.created = static_cast<std::int64_t>(n.index);
        if (!n.folder) {
            stamp.written = stamp.created;
            stamp.size = n.size;
        }
        return stamp;
    }
    FolderEntry entryOf(const Node& n) const {
        FolderEntry e;
        e.name = pathName(n.path);
        e.id = {volume_, n.index};
        e.folder = n.folder;
        e.stamp = stampOf(n);
        return e;
    }
    const std::string root_ = "c:";
    const std::uint32_t volume_ = 0x5A000000u;
    std::unordered_map<std::string, Node> nodes_; // by folded full path
    std::unordered_map<std::string, std::unordered_set<std::string>> children_; // by folder key
    std::unordered_map<std::string, Contents> contents_;
    std::string current_ = "C:";
    std::uint64_t lastIndex_ = 0;

    // A full path: "C:\..." as it is, a name relative to the current folder
    // joined to it.
    std::string absolute(const std::string& path) const {
        if (path.size() >= 2 && path[1] == ':') return path;
        return current_ + "\\" + path;
    }
    // The folded full path without a separator at its end.
    static std::string keyOf(std::string full) {
        while (!full.empty() && full.back() == '\\')
            full.pop_back();
        return foldCase(full);
    }
    static std::string parentKey(const std::string& key) { return key.substr(0, key.rfind('\\')); }
    const Node* find(const std::string& path) const {
        const auto it = nodes_.find(keyOf(absolute(path)));
        return it == nodes_.end() ? nullptr : &it->second;
    }
    void add(const std::string& path, bool folder) {
        const std::string key = keyOf(path);
        Node n;
        n.path = path;
        n.folder = folder;
        n.index = ++lastIndex_;
        nodes_[key] = n;
        children_[parentKey(key)].insert(key);
        if (folder) children_[key];
    }
};

} // namespace kaeru::bench
