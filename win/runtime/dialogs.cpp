// The modal boxes, owned by the window of the current surface.

#include "win/runtime/platform.h"

#include <commdlg.h>

namespace kaeru::win {

int messageBox(const std::string& text, const std::string& caption, int style) {
    return MessageBoxA(surfaceWindow(currentSurface()), text.c_str(), caption.c_str(),
                       static_cast<UINT>(style));
}

bool openFileDialog(std::string& path) {
    // "すべてのファイル (*.*)" in code page 932, then its pattern.
    static const char filter[] = "\x82\xb7\x82\xd7\x82\xc4\x82\xcc\x83\x74\x83\x40\x83\x43\x83\x8b"
                                 " (*.*)\0*.*\0";
    char buffer[260] = {};
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = surfaceWindow(currentSurface());
    ofn.lpstrFilter = filter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = buffer;
    ofn.nMaxFile = sizeof buffer;
    ofn.Flags = OFN_HIDEREADONLY | OFN_CREATEPROMPT;
    if (!GetOpenFileNameA(&ofn)) {
        path.clear();
        return false;
    }
    path = buffer;
    return true;
}

} // namespace kaeru::win
