#include "core/engine/selection.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/closing_notice.h"
#include "core/engine/file_system.h"
#include "core/engine/new_names.h"
#include "core/engine/path_parts.h"
#include "core/engine/request_validation.h"
#include "core/engine/same_folder.h"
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

void refuse(AppState& state, UserInterface& ui, const std::string& text) {
    ui.messageBox(text, "", styleOk);
    endRequest(state);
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
    const TextCatalogue& texts = state.texts;
    std::string text = fillIn(texts[text::selectionCount],
                              {std::to_string(toChange.size()),
                               texts[text::openBracket] + newExt + texts[text::closeBracket]});
    text += "\r\n" + firstNames(state, toChange);
    text += "\r\n\r\n" + texts[text::changeThem];
    return text;
}

void runSelection(AppState& state, FileSystem& files, UserInterface& ui,
                  const std::vector<std::string>& paths, const std::string& newExt, bool sameFolder,
                  MsClock clock) {
    const TextCatalogue& texts = state.texts;
    if (sameFolder) {
        refuse(state, ui, texts[text::selectionWithSameFolder]);
        return;
    }
    const std::string caption = texts[text::openBracket] + newExt + texts[text::closeBracket];
    if (!newExtensionUsable(state, ui, newExt, caption)) {
        endRequest(state);
        return;
    }

    ui.setStatusTitle(texts[text::statusPrefix] + texts[text::statusCollecting]);
    const SelectionList list = collectSelection(state, files, paths, newExt);
    if (!list.missing.empty()) {
        refuse(state, ui,
               texts[text::selectionMissing] + "\r\n" + firstNames(state, list.missing, false));
        return;
    }
    if (list.ownFile) {
        refuse(state, ui, texts[text::ownFileRefused]);
        return;
    }
    if (list.toChange.empty()) {
        ui.messageBox(texts[text::sameExtension], caption, styleOk);
        endRequest(state);
        return;
    }
    const std::string onlyEntry = list.toChange.size() == 1 ? list.toChange.front() : "";
    if (!agreesToNoLeadingDot(state, ui, onlyEntry, newExt, caption)) {
        endRequest(state);
        return;
    }
    // Only a Yes goes on: a question that could not be shown is no consent.
    if (ui.messageBox(selectionQuestion(state, list.toChange, newExt), caption, styleYesNo) !=
        answerYes) {
        refuse(state, ui, texts[text::changeCancelled]);
        return;
    }
    // A folder cannot be renamed while it is the current folder or holds it:
    // the current folder moves next to the shallowest entry, which no entry
    // of the selection holds.
    const std::vector<std::string> order = deepestFirst(list.toChange);
    files.changeFolder(containingFolder(order.back()));
    RunCounts counted;
    counted.unchanged = list.unchanged;
    runOverList(state, files, ui, order, newExt, counted, clock);
}

} // namespace kaeru
