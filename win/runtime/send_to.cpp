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
    const std::wstring folder = target.substr(0, target.find_last_of(L'\\'));
    ComPointer<IPersistFile> file;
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
    wchar_t target[MAX_PATH] = {};
    const bool read = SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.out())) &&
                      SUCCEEDED(file->Load(at.c_str(), STGM_READ)) &&
                      link->GetPath(target, MAX_PATH, nullptr, 0) == S_OK;
    return read ? std::wstring(target) : std::wstring();
}

// The program's path as its shortcut is to keep it. A shortcut holds its
// target in the ANSI code page too, and Wine reads it back from there, where
// a character the code page lacks takes a look-alike (café as cafe) that
// names another folder: such a path is spelled by its short name (8.3),
// which the code page holds and which names the same file.
std::wstring linkTarget(const std::wstring& program) {
    std::wstring back;
    if (wideFromCodePage932(codePage932Of(program), back) && back == program) return program;
    const DWORD needed = GetShortPathNameW(program.c_str(), nullptr, 0);
    if (needed == 0) return program;
    std::wstring spelled(needed, L'\0');
    const DWORD length = GetShortPathNameW(program.c_str(), &spelled[0], needed);
    if (length == 0 || length >= needed) return program;
    spelled.resize(length);
    return spelled;
}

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
    return target.empty() ? std::string() : exactAnsiPath(target);
}

bool createSendToShortcut(const std::string& name) {
    const std::wstring path = shortcutPath(name);
    const std::wstring program = linkTarget(wideOf(programFile()));
    return !path.empty() && !entryAt(path) && !program.empty() && writeShortcut(path, program);
}

bool removeSendToEntry(const std::string& name) {
    const std::wstring path = shortcutPath(name);
    return !path.empty() && DeleteFileW(path.c_str()) != 0;
}

} // namespace kaeru::win
