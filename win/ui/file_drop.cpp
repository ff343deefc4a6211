#include "win/ui/file_drop.h"

#include "win/ui/window_of.h"

#include <utility>

namespace kaeru::win {

void acceptDrops(const AppState& state) {
    // The strip, the close button and the panel are popups of their own,
    // re-parented, so each takes drops itself.
    for (int id : {surface::mainWindow, surface::titleStrip, surface::closeButton, surface::panel})
        DragAcceptFiles(windowOf(state, id), TRUE);
}

void noteDrop(AppState& state, HDROP drop) {
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    if (length == 0) return;
    std::wstring path(length + 1, L'\0');
    if (DragQueryFileW(drop, 0, &path[0], length + 1) != length) return;
    path.resize(length);
    state.droppedPath = path;
}

bool takeDroppedPath(AppState& state, std::wstring& path) {
    if (state.droppedPath.empty()) return false;
    path = std::exchange(state.droppedPath, std::wstring());
    return true;
}

} // namespace kaeru::win
