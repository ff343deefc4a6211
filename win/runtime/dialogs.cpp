// The modal boxes, owned by the window of the current surface.

#include "win/runtime/platform.h"
#include "win/runtime/wide_path.h"

#include <commdlg.h>

namespace kaeru::win {

int messageBox(const std::string& text, const std::string& caption, int style) {
    return MessageBoxA(surfaceWindow(currentSurface()), text.c_str(), caption.c_str(),
                       static_cast<UINT>(style));
}

namespace {

// The dialog's answer for several files: the folder, then each name, each
// ended by a NUL, and one more NUL at the end. For one file: its full path.
std::vector<std::wstring> pickedPaths(const std::vector<wchar_t>& buffer) {
    std::vector<std::wstring> parts;
    for (std::size_t i = 0; i < buffer.size() && buffer[i] != L'\0';) {
        std::wstring part(&buffer[i]);
        i += part.size() + 1;
        parts.push_back(std::move(part));
    }
    if (parts.size() < 2) return parts;
    std::wstring folder = parts.front();
    if (folder.back() != L'\\') folder += L'\\';
    std::vector<std::wstring> paths;
    for (std::size_t k = 1; k < parts.size(); ++k)
        paths.push_back(folder + parts[k]);
    return paths;
}

} // namespace

std::vector<std::wstring> openFileDialog(const std::string& filterName) {
    // The one filter: its name, then its pattern, each ended by a NUL, and a
    // NUL after the last.
    const std::string filterAnsi = filterName + '\0' + "*.*" + '\0' + '\0';
    const std::wstring filter = wideFromAnsi(filterAnsi);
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
    return pickedPaths(buffer);
}

} // namespace kaeru::win
