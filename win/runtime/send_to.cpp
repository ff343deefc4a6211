#include "win/runtime/send_to.h"

#include "win/runtime/platform.h"
#include "win/runtime/scoped_win.h"
#include "win/runtime/wide_text.h"

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace kaeru::win {

namespace {

// Empty when the Send To folder is unknown or the name does not convert.
std::wstring shortcutPath(const std::string& name) {
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_SENDTO, nullptr, SHGFP_TYPE_CURRENT, folder)))
        return {};
    const std::wstring wideName = wideOf(name);
    if (wideName.empty()) return {};
    std::wstring path = folder;
    if (!path.empty() && path.back() != L'\\') path += L'\\';
    return path + wideName;
}

bool writeShortcut(const std::wstring& at, const std::wstring& target) {
    // The apartment outlives the interfaces, which are released first.
    ComApartment com;
    ComPointer<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                link.out())))
        return false;
    // `C:\Tools\app.exe` gives `C:\Tools`.
    const std::wstring folder = target.substr(0, target.find_last_of(L'\\'));
    ComPointer<IPersistFile> file;
    // The chain stops at the first failure, and Save comes last, so a link that could not be
    // filled in is not written.
    return SUCCEEDED(link->SetPath(target.c_str())) &&
           SUCCEEDED(link->SetWorkingDirectory(folder.c_str())) &&
           SUCCEEDED(link->SetIconLocation(target.c_str(), 0)) &&
           SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.out())) &&
           SUCCEEDED(file->Save(at.c_str(), TRUE));
}

std::wstring readShortcut(const std::wstring& at) {
    ComApartment com;
    ComPointer<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                link.out())))
        return {};
    ComPointer<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.out())) ||
        FAILED(file->Load(at.c_str(), STGM_READ)))
        return {};
    wchar_t target[MAX_PATH] = {};
    // The item id list holds the target whole; GetPath gives it under Wine
    // in the code page, a best fit for a folder such as `José`.
    PIDLIST_ABSOLUTE items = nullptr;
    if (link->GetIDList(&items) == S_OK) {
        const Scoped<PIDLIST_ABSOLUTE, CoTaskMemoryTraits<PIDLIST_ABSOLUTE>> owned(items);
        if (SHGetPathFromIDListW(owned.get(), target)) return target;
    }
    return link->GetPath(target, MAX_PATH, nullptr, 0) == S_OK ? std::wstring(target)
                                                               : std::wstring();
}

// A folder of that name counts as an entry too.
bool entryAt(const std::wstring& path) {
    return !path.empty() && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

bool sendToEntryExists(const std::string& name) {
    return entryAt(shortcutPath(name));
}

std::string sendToShortcutTarget(const std::string& name) {
    const std::wstring path = shortcutPath(name);
    if (!entryAt(path)) return {};
    const std::wstring target = readShortcut(path);
    std::string text;
    return textOf(target, text) ? text : std::string();
}

bool createSendToShortcut(const std::string& name) {
    const std::wstring path = shortcutPath(name);
    // The program's path as the system holds it, its long names whole.
    const std::wstring program = wideOf(programFile());
    return !path.empty() && !entryAt(path) && !program.empty() && writeShortcut(path, program);
}

// Goes by the name alone, without reading where the shortcut leads. False also when there is no
// such file.
bool removeSendToEntry(const std::string& name) {
    const std::wstring path = shortcutPath(name);
    return !path.empty() && DeleteFileW(path.c_str()) != 0;
}

} // namespace kaeru::win
