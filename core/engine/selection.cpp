#include "core/engine/selection.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/closing_notice.h"
#include "core/engine/file_system.h"
#include "core/engine/new_names.h"
#include "core/engine/notice_parts.h"
#include "core/engine/plan_question.h"
#include "core/engine/request_validation.h"
#include "core/engine/user_interface.h"
#include "core/text/path_parts.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_set>
#include <utility>

namespace kaeru {

namespace {

// A double quote and a blank are single bytes below every trail byte of
// code page 932, so a byte scan never takes half a character for them.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string withoutBlanksAround(const std::string& text) {
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && isBlank(text[first]))
        ++first;
    while (end > first && isBlank(text[end - 1]))
        --end;
    return text.substr(first, end - first);
}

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
    for (std::size_t i = 0; i < path.size(); i += charLength(path, i))
        depth += path[i] == '\\' || path[i] == '/';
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

} // namespace

bool parseSelection(const std::string& text, std::vector<std::string>& paths) {
    std::vector<std::string> parts;
    std::size_t i = 0;
    for (;;) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        if (i == text.size()) break;
        if (text[i] != '"') return false;
        const std::size_t close = text.find('"', i + 1);
        if (close == std::string::npos) return false;
        if (close > i + 1) parts.push_back(text.substr(i + 1, close - i - 1));
        i = close + 1;
        if (i < text.size() && !isBlank(text[i])) return false;
    }
    if (parts.size() < 2) return false;
    paths = std::move(parts);
    return true;
}

std::vector<std::string> fieldPaths(const std::string& text) {
    std::vector<std::string> paths;
    if (parseSelection(text, paths)) return paths;
    if (text.empty()) return {};
    // One quoted part and nothing else: the quotes are no part of the name.
    const std::string part = withoutBlanksAround(text);
    if (part.size() >= 2 && part.front() == '"' && part.find('"', 1) == part.size() - 1)
        return {part.substr(1, part.size() - 2)};
    return {text};
}

std::string pastedLinesText(const std::string& text) {
    std::vector<std::string> paths;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        // Blanks around a line are the list's, not the name's.
        for (const std::string& path :
             fieldPaths(withoutBlanksAround(text.substr(start, end - start))))
            if (!path.empty()) paths.push_back(path);
        start = end + 1;
    }
    return fieldTextFor(paths);
}

std::string selectionText(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths)
        text += (text.empty() ? "\"" : " \"") + path + "\"";
    return text;
}

std::string fieldTextFor(const std::vector<std::string>& paths) {
    if (paths.size() == 1) return paths.front();
    return paths.empty() ? std::string() : selectionText(paths);
}

SelectionList collectSelection(const AppState& state, FileSystem& files,
                               std::vector<std::string> paths, const std::string& newExt,
                               ListedNames* known) {
    SelectionList list;
    list.toChange.reserve(paths.size());
    std::unordered_set<EntryId, IdHash> seen;
    seen.reserve(paths.size());
    for (std::string& given : paths) {
        const std::string path = std::move(given);
        const std::string resolved = files.fullPath(path);
        if (pastPathLimit(path, resolved)) {
            list.tooLong.push_back(path);
            continue;
        }
        const std::string full = storedSpelling(files, resolved);
        FolderEntry entry;
        const bool examined = !full.empty() && !pathName(full).empty() && !isShareRoot(full) &&
                              files.examine(full, entry);
        if (!examined && (full.empty() || !names(files, full))) {
            list.missing.push_back(path);
            continue;
        }
        if (isRefusedOwnFile(state, files, full, examined ? &entry : nullptr)) list.ownFile = true;
        if (examined && !seen.insert(entry.id).second) continue;
        if (targetPath(full, newExt) == full) {
            list.unchanged.push_back(full);
        } else {
            // A folder is read again when its turn comes, since the renames
            // inside it may change its stamp first.
            if (known && examined && !entry.folder) known->know(full, entry);
            if (!examined || entry.folder) list.folders = true;
            list.toChange.push_back(full);
        }
    }
    return list;
}

Refused runSelection(AppState& state, FileSystem& files, UserInterface& ui,
                     std::vector<std::string> paths, const std::string& newExt, bool sameFolder,
                     std::size_t leftOut, MsClock clock) {
    const TextCatalogue& texts = state.texts;
    if (sameFolder) return Refusal{texts[text::selectionWithSameFolder], ""};
    const std::string caption = bracketed(texts, newExt);
    if (Refused refused = checkNewExtension(state, newExt, caption)) return refused;

    ui.setStatusTitle(texts[text::statusPrefix] + texts[text::statusCollecting]);
    // The names are probed rather than listed: a few entries of a large
    // folder cost what they are, not what the folder holds. What the checks
    // read of a file is its journal line.
    ListedNames names(state, files, false);
    SelectionList list = collectSelection(state, files, std::move(paths), newExt, &names);
    if (!list.tooLong.empty())
        return Refusal{texts[text::pathTooLongNamed] + firstNames(state, list.tooLong, false), ""};
    if (!list.missing.empty())
        return Refusal{
            texts[text::selectionMissing] + "\r\n" + firstNames(state, list.missing, false), ""};
    if (list.ownFile) return Refusal{texts[text::ownFileRefused], ""};
    if (list.toChange.empty())
        return Refusal{texts[text::sameExtension], caption, AtFault::newExtension};
    // A folder cannot be renamed while it is the current folder or holds it:
    // the current folder moves next to the last entry, which no entry of the
    // selection holds. Without a folder among them, no entry holds another.
    std::vector<std::string> order =
        list.folders ? innermostFirst(files, list.toChange) : std::move(list.toChange);
    // The entries that already carry the new extension are rows of the list
    // too, so that the question says what the closing notice will.
    std::vector<KeptEntry> kept;
    for (const std::string& path : list.unchanged)
        kept.push_back({path, text::hasNewExtState});
    AgreedPlan agreed;
    RunJournal journal;
    if (Refused refused = planAndAsk(
            state, files, ui, names,
            {std::move(order), RequestShape::selection, "", newExt, leftOut, std::move(kept)},
            agreed, journal, clock))
        return refused;
    files.changeFolder(containingFolder(agreed.plan.sources.back()));
    RunCounts counted;
    counted.unchanged = list.unchanged.size() + agreed.unticked;
    counted.unhandled = leftOut;
    return runPlan(state, files, ui, agreed.plan, journal, counted, names, RunKind::list, clock);
}

} // namespace kaeru
