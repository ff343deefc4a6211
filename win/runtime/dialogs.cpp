// The modal boxes, owned by the window of the current surface.

#include "core/intake/picked_paths.h"
#include "win/runtime/platform.h"
#include "win/runtime/wide_path.h"

#include <commdlg.h>

namespace kaeru::win {

int messageBox(const std::string& text, const std::string& caption, int style) {
    return MessageBoxA(surfaceWindow(currentSurface()), text.c_str(), caption.c_str(),
                       static_cast<UINT>(style));
}

std::vector<std::wstring> openFileDialog() {
    // "すべてのファイル (*.*)" in code page 932, then its pattern.
    static const char filterAnsi[] =
        "\x82\xb7\x82\xd7\x82\xc4\x82\xcc\x83\x74\x83\x40\x83\x43\x83\x8b"
        " (*.*)\0*.*\0";
    const std::wstring filter = wideFromAnsi(std::string(filterAnsi, sizeof filterAnsi));
    // Room for a few thousand names picked at once.
    std::vector<wchar_t> buffer(1 << 18, L'\0');
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = surfaceWindow(currentSurface());
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = static_cast<DWORD>(buffer.size() - 1);
    ofn.Flags = OFN_HIDEREADONLY | OFN_CREATEPROMPT | OFN_ALLOWMULTISELECT | OFN_EXPLORER;
    if (!GetOpenFileNameW(&ofn)) return {};
    const std::u16string answer(buffer.begin(), buffer.end());
    std::vector<std::wstring> paths;
    for (const std::u16string& path : pickedPaths(answer.data(), answer.size()))
        paths.push_back(wideFrom(path));
    return paths;
}

} // namespace kaeru::win
