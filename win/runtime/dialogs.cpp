// The modal boxes, owned by the window of the current surface.

#include "win/runtime/platform.h"
#include "win/runtime/wide_path.h"

#include <commdlg.h>

namespace kaeru::win {

int messageBox(const std::string& text, const std::string& caption, int style) {
    return MessageBoxA(surfaceWindow(currentSurface()), text.c_str(), caption.c_str(),
                       static_cast<UINT>(style));
}

FilePick openFileDialog(std::string& path) {
    path.clear();
    // "すべてのファイル (*.*)" in code page 932, then its pattern.
    static const char filterAnsi[] =
        "\x82\xb7\x82\xd7\x82\xc4\x82\xcc\x83\x74\x83\x40\x83\x43\x83\x8b"
        " (*.*)\0*.*\0";
    const std::wstring filter = wideFromAnsi(std::string(filterAnsi, sizeof filterAnsi));
    wchar_t buffer[MAX_PATH] = {};
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = surfaceWindow(currentSurface());
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = buffer;
    ofn.nMaxFile = MAX_PATH;
    ofn.Flags = OFN_HIDEREADONLY | OFN_CREATEPROMPT;
    if (!GetOpenFileNameW(&ofn)) return FilePick::cancelled;
    // The chosen name is read wide and taken only when it converts exactly.
    if (!toAnsiExactly(buffer, path)) return FilePick::unusableName;
    return FilePick::chosen;
}

} // namespace kaeru::win
