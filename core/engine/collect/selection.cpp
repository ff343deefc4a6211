#include "core/engine/collect/selection.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/base/user_interface.h"
#include "core/engine/collect/request_validation.h"
#include "core/engine/rename/new_names.h"
#include "core/engine/report/notice_parts.h"
#include "core/files/file_system.h"
#include "core/text/path_parts.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace kaeru {

namespace {

// True when an entry the program can rename stands at `path`: a file that
// can be opened, one held open by another program, or a folder. A path
// whose last component is empty (a separator at its end, a drive root)
// names none, as a single path of that form names none.
bool names(FileSystem& files, const std::string& path) {
    return !pathName(path).empty() && !isShareRoot(path) && files.exists(path);
}

struct IdHash {
    std::size_t operator()(const EntryId& id) const {
        return std::hash<std::uint64_t>()(id.index * 0x9E3779B97F4A7C15ull ^ id.volume);
    }
};

std::size_t depthOf(const std::string& path) {
    std::size_t depth = 0;
    for (const char c : path)
        depth += c == '\\' || c == '/';
    return depth;
}

// The order of the renames: an entry inside a folder of the selection goes
// before that folder, while the path to it still holds, also when the path
// reaches it through a link into that folder. Each entry counts the entries
// of the selection that hold it, its folders told apart by identity;
// between equal counts the deeper path goes first, otherwise the order
// given. Renaming an entry never changes the path of one that holds fewer.
std::vector<std::string> innermostFirst(FileSystem& files,
                                        const std::vector<std::string>& entries) {
    std::set<std::pair<std::uint32_t, std::uint64_t>> selected;
    for (const std::string& entry : entries) {
        EntryId id;
        if (files.identify(entry, id)) selected.insert({id.volume, id.index});
    }
    // Entries of one folder share their folders: each is asked once.
    std::map<std::string, bool> heldFolder;
    auto isSelected = [&](const std::string& folder) {
        const auto known = heldFolder.find(folder);
        if (known != heldFolder.end()) return known->second;
        EntryId id;
        const bool held = files.identify(folder, id) && selected.count({id.volume, id.index});
        heldFolder[folder] = held;
        return held;
    };
    struct Ranked {
        std::size_t holders;
        std::size_t depth;
        std::string path;
    };
    std::vector<Ranked> ranked;
    for (const std::string& entry : entries) {
        std::size_t holders = 0;
        for (std::string folder = containingFolder(entry), inner = entry;
             !folder.empty() && folder != inner; inner = folder, folder = containingFolder(folder))
            holders += isSelected(folder);
        ranked.push_back({holders, depthOf(entry), entry});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.holders != b.holders ? a.holders > b.holders : a.depth > b.depth;
    });
    std::vector<std::string> order;
    for (Ranked& r : ranked)
        order.push_back(std::move(r.path));
    return order;
}

// The folders a selection names many entries of, each read from one
// listing that becomes the folder's names in the run's `known`; what it
// shows of the entries named, by the name as the path spells it, is kept for
// the checks. A name spelled otherwise than stored (another letter case, a
// short name, a wildcard) is not found here: it is probed.
class FolderListings {
  public:
    FolderListings(FileSystem& files, const std::vector<std::string>& fulls, ListedNames* known) {
        if (!known) return;
        std::unordered_map<std::string, std::size_t> counts;
        for (const std::string& full : fulls)
            ++counts[pathFolder(full)];
        for (const std::string& full : fulls) {
            std::string folder = pathFolder(full);
            if (folder.size() == full.size() || counts[folder] < listedFrom) continue;
            folders_[std::move(folder)].wanted.emplace(pathName(full), Found{});
        }
        for (auto& [spelled, folder] : folders_) {
            Folder& f = folder;
            const std::string& at = spelled;
            f.listed = files.eachFolderEntry(at, [&](FolderEntry& e) {
                known->adopt(at, e);
                const auto wanted = f.wanted.find(e.name);
                if (wanted == f.wanted.end()) return;
                wanted->second = {true, e.folder, e.id, e.stamp};
            });
        }
    }

    // The entry `full` names, as its folder's listing showed it under that
    // very name.
    bool find(const std::string& full, FolderEntry& entry) const {
        if (folders_.empty()) return false;
        const auto folder = folders_.find(pathFolder(full));
        if (folder == folders_.end() || !folder->second.listed) return false;
        const auto found = folder->second.wanted.find(pathName(full));
        if (found == folder->second.wanted.end() || !found->second.listed) return false;
        entry.name = found->first;
        entry.folder = found->second.folder;
        entry.id = found->second.id;
        entry.stamp = found->second.stamp;
        return true;
    }

  private:
    struct Found {
        bool listed = false;
        bool folder = false;
        EntryId id;
        EntryStamp stamp;
    };
    struct Folder {
        bool listed = false;
        std::unordered_map<std::string, Found> wanted;
    };
    std::unordered_map<std::string, Folder> folders_;
};

} // namespace

SelectionList collectSelection(const EngineContext& cx, std::vector<std::string> paths,
                               const std::string& newExt, ListedNames* known) {
    FileSystem& files = cx.files;
    SelectionList list;
    list.toChange.reserve(paths.size());
    std::unordered_set<EntryId, IdHash> seen;
    seen.reserve(paths.size());
    std::vector<std::string> fulls;
    fulls.reserve(paths.size());
    for (const std::string& path : paths)
        fulls.push_back(files.fullPath(path));
    const FolderListings listings(files, fulls, known);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string path = std::move(paths[i]);
        if (pastPathLimit(path, fulls[i])) {
            list.tooLong.push_back(path);
            continue;
        }
        FolderEntry entry;
        std::string full;
        const bool listed = listings.find(fulls[i], entry);
        bool examined = listed;
        if (listed) {
            full = std::move(fulls[i]);
        } else {
            full = storedSpelling(files, fulls[i]);
            std::string().swap(fulls[i]);
            examined = !full.empty() && !pathName(full).empty() && !isShareRoot(full) &&
                       files.examine(full, entry);
        }
        if (!examined && (full.empty() || !names(files, full))) {
            list.missing.push_back(path);
            continue;
        }
        if (isRefusedOwnFile(cx, full, examined ? &entry : nullptr)) list.ownFile = true;
        if (examined && !seen.insert(entry.id).second) continue;
        if (targetPath(full, newExt) == full) {
            list.unchanged.push_back(std::move(full));
        } else {
            // A folder is read again when its turn comes, since the renames
            // inside it may change its stamp first.
            if (known && examined) {
                if (entry.folder)
                    known->forget(full);
                else if (!listed)
                    known->know(full, entry);
            }
            if (!examined || entry.folder) list.folders = true;
            list.toChange.push_back(std::move(full));
        }
    }
    return list;
}

Refused selectionEntries(const EngineContext& cx, std::vector<std::string> paths,
                         const std::string& newExt, bool sameFolder, std::size_t leftOut,
                         Collected& run) {
    const TextCatalogue& texts = cx.texts;
    if (sameFolder) return Refusal{texts[text::selectionWithSameFolder], ""};
    const std::string caption = bracketed(texts, newExt);
    if (Refused refused = checkNewExtension(texts, newExt, caption)) return refused;

    cx.ui.setStatusTitle(texts[text::statusPrefix] + texts[text::statusCollecting]);
    // A folder not listed is asked name by name; what the checks read of a
    // file is its journal line.
    auto names = std::make_unique<ListedNames>(cx, false);
    SelectionList list = collectSelection(cx, std::move(paths), newExt, names.get());
    if (!list.tooLong.empty())
        return Refusal{texts[text::pathTooLongNamed] + firstNames(texts, list.tooLong, false), ""};
    if (!list.missing.empty())
        return Refusal{
            texts[text::selectionMissing] + lineEnd + firstNames(texts, list.missing, false), ""};
    if (list.ownFile) return Refusal{texts[text::ownFileRefused], ""};
    if (list.toChange.empty())
        return Refusal{texts[text::sameExtension], caption, AtFault::newExtension};
    // A folder cannot be renamed while it is the current folder or holds it:
    // the current folder moves next to the last entry, which no entry of the
    // selection holds. Without a folder among them, no entry holds another.
    run.sources = list.folders ? innermostFirst(cx.files, list.toChange) : std::move(list.toChange);
    run.shape = RequestShape::selection;
    run.newExt = newExt;
    // The entries that already carry the new extension are rows of the list
    // too, so that the question says what the closing notice will.
    for (const std::string& path : list.unchanged)
        run.kept.push_back({path, text::hasNewExtState});
    run.counted.unchanged = list.unchanged.size();
    run.counted.unhandled = leftOut;
    run.enterLastFolder = true;
    run.names = std::move(names);
    return {};
}

} // namespace kaeru
