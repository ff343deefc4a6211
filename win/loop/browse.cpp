#include "win/loop/browse.h"

#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/engine/base/user_interface.h"
#include "core/text/path_parts.h"
#include "win/runtime/platform.h"
#include "win/runtime/wide_text.h"
#include "win/ui/file_drop.h"

#include <string>
#include <vector>

namespace kaeru::win {

namespace {

// Paths dropped or handed over by a later copy while the dialog was open wait
// for the next pass, which would put them in the field over what the user
// has just picked. What the user picks last wins: they are left out, and the
// user hears how many. A cancelled dialog picked nothing, and they are taken
// as usual.
void takePicked(AppState& state, const std::vector<std::wstring>& picked) {
    if (!picked.empty()) {
        const std::size_t meanwhile = state.intake.droppedPaths.size() +
                                      state.intake.droppedRefused +
                                      state.intake.refusedNames.size();
        state.intake.droppedPaths.clear();
        state.intake.droppedRefused = 0;
        state.intake.refusedNames.clear();
        putInPathField(state, picked);
        if (meanwhile > 0)
            messageBox(fillIn(state.texts[text::handOverNotTaken], {std::to_string(meanwhile)}),
                       styleOk);
    }
    // The dialog's owner, activated when it closes, would keep the focus.
    focusLastField(state.fieldKeys);
}

// The folder the path field names, or the one that holds the entry it names;
// empty for the hint and a selection.
std::string folderOfPathField(const AppState& state) {
    const std::string& path = state.pathText;
    if (path.empty() || path == state.texts[text::pathPrompt] || path.front() == '"') return "";
    const DWORD attributes = GetFileAttributesW(wideOf(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return path;
    return containingFolder(path);
}

} // namespace

void browseForFiles(AppState& state) {
    takePicked(state, openFileDialog(state.texts[text::fileDialogTitle],
                                     state.texts[text::allFilesFilter]));
}

void browseForFolder(AppState& state) {
    const std::wstring folder =
        pickFolderDialog(state.texts[text::folderDialogPrompt], folderOfPathField(state));
    takePicked(state,
               folder.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{folder});
}

} // namespace kaeru::win
