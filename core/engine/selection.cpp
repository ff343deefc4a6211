#include "core/engine/selection.h"

#include "core/app/texts.h"
#include "core/engine/closing_notice.h"
#include "core/engine/file_system.h"
#include "core/engine/new_names.h"
#include "core/engine/notice_parts.h"
#include "core/engine/path_parts.h"
#include "core/engine/request_validation.h"
#include "core/engine/user_interface.h"

#include <algorithm>

namespace kaeru {

namespace {

// A double quote and a blank are single bytes below every trail byte of
// code page 932, so a byte scan never takes half a character for them.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// True when an entry the program can rename stands at `path`: a file that
// can be opened, one held open by another program, or a folder. A path
// whose last component is empty (a separator at its end, a drive root)
// names none, as a single path of that form names none.
bool names(FileSystem& files, const std::string& path) {
    return !pathName(path).empty() && files.exists(path);
}

std::size_t depthOf(const std::string& path) {
    std::size_t depth = 0;
    for (std::size_t i = 0; i < path.size(); i += charLength(path, i))
        depth += path[i] == '\\' || path[i] == '/';
    return depth;
}

// The order of the renames: an entry below another entry of the selection
// goes first, while the path to it still holds; otherwise the order given.
// Renaming an entry never changes the path of one at its depth or above.
std::vector<std::string> deepestFirst(std::vector<std::string> entries) {
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const std::string& a, const std::string& b) { return depthOf(a) > depthOf(b); });
    return entries;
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
                               const std::vector<std::string>& paths, const std::string& newExt) {
    SelectionList list;
    std::vector<EntryId> seen;
    for (const std::string& path : paths) {
        const std::string full = storedSpelling(files, files.fullPath(path));
        if (full.empty() || !names(files, full)) {
            list.missing.push_back(path);
            continue;
        }
        if (isRefusedOwnFile(state, files, full)) list.ownFile = true;
        EntryId id;
        if (files.identify(full, id)) {
            bool twice = false;
            for (const EntryId& other : seen)
                twice = twice || other == id;
            if (twice) continue;
            seen.push_back(id);
        }
        if (targetPath(full, newExt) == full) {
            ++list.unchanged;
        } else {
            list.toChange.push_back(full);
        }
    }
    return list;
}

std::string selectionQuestion(const AppState& state, const std::vector<std::string>& toChange,
                              const std::string& newExt) {
    const MessageTable& m = state.messageTable;
    const TextLines& lines = state.resourceLines;
    std::string text = fillIn(lines.line(text::selectionCount),
                              {std::to_string(toChange.size()), bracketed(m, newExt)});
    text += "\r\n" + firstNames(state, toChange);
    text += "\r\n\r\n" + lines.line(text::changeThem);
    return text;
}

Refused runSelection(AppState& state, FileSystem& files, UserInterface& ui,
                     const std::vector<std::string>& paths, const std::string& newExt,
                     bool sameFolder, MsClock clock) {
    const MessageTable& m = state.messageTable;
    const TextLines& lines = state.resourceLines;
    if (sameFolder) return Refusal{lines.line(text::selectionWithSameFolder), ""};
    const std::string caption = bracketed(m, newExt);
    if (Refused refused = checkNewExtension(state, newExt, caption)) return refused;

    ui.setStatusTitle(m[msg::statusPrefix] + m[msg::statusCollecting]);
    const SelectionList list = collectSelection(state, files, paths, newExt);
    if (!list.missing.empty())
        return Refusal{lines.line(text::selectionMissing) + "\r\n" +
                           firstNames(state, list.missing, false),
                       ""};
    if (list.ownFile) return Refusal{lines.line(text::ownFileRefused), ""};
    if (list.toChange.empty()) return Refusal{m[msg::sameExtension], caption};
    const std::string onlyEntry = list.toChange.size() == 1 ? list.toChange.front() : "";
    if (Refused refused = askNoLeadingDot(state, ui, onlyEntry, newExt, caption)) return refused;
    if (!agrees(ui, selectionQuestion(state, list.toChange, newExt), caption))
        return Refusal{m[msg::changeCancelled], ""};
    // A folder cannot be renamed while it is the current folder or holds it:
    // the current folder moves next to the shallowest entry, which no entry
    // of the selection holds.
    const std::vector<std::string> order = deepestFirst(list.toChange);
    files.changeFolder(containingFolder(order.back()));
    RunCounts counted;
    counted.unchanged = list.unchanged;
    return runOverList(state, files, ui, order, newExt, counted, clock);
}

} // namespace kaeru
