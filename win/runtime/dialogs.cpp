// The modal boxes, owned by the window of the current surface.

#include "core/intake/picked_paths.h"
#include "win/runtime/held_keys.h"
#include "win/runtime/platform.h"
#include "win/runtime/scoped_win.h"
#include "win/runtime/wide_text.h"

#include <commdlg.h>
#include <objbase.h>
#include <shlobj.h>

namespace kaeru::win {

namespace {
std::string boxCaption;
} // namespace

void setBoxCaption(const std::string& caption) {
    boxCaption = caption;
}

int messageBox(const std::string& text, int style) {
    const HeldKeysIgnored keysHeldBefore;
    return MessageBoxW(surfaceWindow(currentSurface()), wideOf(text).c_str(),
                       wideOf(boxCaption).c_str(), static_cast<UINT>(style));
}

std::vector<std::wstring> openFileDialog(const std::string& title, const std::string& filterName) {
    // The one filter: its name, then its pattern, each ended by a NUL, and a
    // NUL after the last.
    const std::wstring filter = wideOf(filterName + '\0' + "*.*" + '\0' + '\0');
    // Room for a few thousand names picked at once.
    std::vector<wchar_t> buffer(1 << 18, L'\0');
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = surfaceWindow(currentSurface());
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    const std::wstring wideTitle = wideOf(title);
    ofn.lpstrTitle = wideTitle.c_str();
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = static_cast<DWORD>(buffer.size() - 1);
    // Only entries that exist: a typed name of a missing file is refused by
    // the dialog itself, which stays open for another try.
    ofn.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_ALLOWMULTISELECT |
                OFN_EXPLORER;
    if (!GetOpenFileNameW(&ofn)) return {};
    const std::u16string answer(buffer.begin(), buffer.end());
    std::vector<std::wstring> paths;
    for (const std::u16string& path : pickedPaths(answer.data(), answer.size()))
        paths.push_back(wideFrom(path));
    return paths;
}

namespace {

// The folder picker opens with `start` selected, when it names a folder.
int CALLBACK selectStart(HWND dialog, UINT message, LPARAM, LPARAM start) {
    if (message == BFFM_INITIALIZED && start) SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, start);
    return 0;
}

} // namespace

std::wstring pickFolderDialog(const std::string& prompt, const std::string& start) {
    // The dialog's tree and its shell folders are COM objects of this
    // thread's apartment.
    const ComApartment com(COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const std::wstring widePrompt = wideOf(prompt);
    const std::wstring wideStart = wideOf(start);
    std::vector<wchar_t> path(MAX_PATH + 1, L'\0');
    BROWSEINFOW info{};
    info.hwndOwner = surfaceWindow(currentSurface());
    info.pszDisplayName = path.data();
    info.lpszTitle = widePrompt.c_str();
    // Folders of the file system only (no printers, no control panel), in
    // the resizable dialog, without its button that makes a new folder.
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_NONEWFOLDERBUTTON;
    info.lpfn = selectStart;
    info.lParam = wideStart.empty() ? 0 : reinterpret_cast<LPARAM>(wideStart.c_str());
    const Scoped<PIDLIST_ABSOLUTE, CoTaskMemoryTraits<PIDLIST_ABSOLUTE>> item(
        SHBrowseForFolderW(&info));
    if (!item || !SHGetPathFromIDListW(item.get(), path.data())) return {};
    return path.data();
}

} // namespace kaeru::win
