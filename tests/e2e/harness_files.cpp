// Folders and files on the real disk: the source tree, temporary folders,
// reading and removing.

#include "tests/e2e/harness_internal.h"

#include <algorithm>
#include <stdexcept>

#ifndef KAERU_SOURCE_DIR
// Creates, reads and removes the files, folders, links and mapped drives the suites work on. Paths
// are UTF-8 with backslashes and are widened for each Win32 call. The folder, link, share and
// drive classes make their entry in the constructor and take it away in the destructor. Links are
// made by Unix commands under Wine, so each change is followed by a wait until the Windows side
// sees it.
#define KAERU_SOURCE_DIR ""
#endif

namespace e2e {

std::string environment(const char* name) {
    const std::wstring wname = wideFromUtf8(name);
    wchar_t buffer[4096];
    const DWORD n = GetEnvironmentVariableW(wname.c_str(), buffer, 4096);
    // When the buffer is too small, the call returns the size needed, so n >= 4096 means nothing
    // usable was copied. Unset and overlong variables both come back empty.
    if (n == 0 || n >= 4096) return {};
    return utf8FromWide(std::wstring(buffer, n));
}

// "C:\a\b" gives "C:\a", and "C:" gives an empty string, which is what ends the recursion in
// makeFolders().
std::string parentOf(const std::string& path) {
    const auto cut = path.find_last_of('\\');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

namespace {

std::string backslashed(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

void makeFolders(const std::string& path) {
    if (path.empty() || fileExists(path)) return;
    // Parents first, because CreateDirectoryW makes only the last folder of a path. A failure is
    // not reported here; in TempFolder::file() it shows when the file is written.
    makeFolders(parentOf(path));
    CreateDirectoryW(wideFromUtf8(path).c_str(), nullptr);
}

} // namespace

std::string sourceFile(const std::string& relative) {
    std::string root = environment("KAERU_E2E_SOURCE");
    // Wine maps Z: to the Unix root by default, so an absolute Unix path becomes a Windows one by
    // putting the drive in front.
    if (root.empty()) root = std::string("Z:") + KAERU_SOURCE_DIR;
    return backslashed(root + "/" + relative);
}

std::string shotsFolder() {
    std::string folder = environment("KAERU_E2E_SHOTS");
    if (folder.empty()) folder = sourceFile("build/e2e-shots");
    makeFolders(folder);
    return folder;
}

TempFolder::TempFolder(const std::string& tag) {
    wchar_t temp[MAX_PATH];
    const DWORD n = GetTempPathW(MAX_PATH, temp);
    std::string base = utf8FromWide(std::wstring(temp, n));
    if (!base.empty() && base.back() == '\\') base.pop_back();
    static int counter = 0;
    for (;;) {
        // Process id and counter keep folders apart, also between test processes running at once:
        // tag "drop" in process 40 gives "kaeru-e2e-drop-40-1" first.
        path_ = base + "\\kaeru-e2e-" + tag + "-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(++counter);
        if (CreateDirectoryW(wideFromUtf8(path_).c_str(), nullptr)) break;
        // Only a name already taken, such as a leftover of an earlier run, is worth another
        // number. Any other error would repeat forever, so it throws.
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            throw std::runtime_error("cannot create a folder under " + base);
    }
}

TempFolder::~TempFolder() {
    removeTree(path_);
}

std::string TempFolder::file(const std::string& relative, const std::string& content) {
    const std::string path = path_ + "\\" + backslashed(relative);
    makeFolders(parentOf(path));
    if (!writeFile(path, content)) throw std::runtime_error("cannot create " + path);
    return path;
}

std::string TempFolder::folder(const std::string& relative) {
    const std::string path = path_ + "\\" + backslashed(relative);
    makeFolders(path);
    return path;
}

// Only Wine's kernel32 exports this function. Elsewhere the result is empty, and the link classes
// then make nothing.
std::string unixPathOf(const std::string& windowsPath) {
    using Convert = char*(CDECL*)(LPCWSTR);
    static const auto convert = reinterpret_cast<Convert>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!convert) return {};
    char* unix = convert(wideFromUtf8(windowsPath).c_str());
    if (!unix) return {};
    std::string path = unix;
    // Wine allocates the name on the process heap and leaves it to the caller to free.
    HeapFree(GetProcessHeap(), 0, unix);
    return path;
}

namespace {

std::wstring quoted(const std::string& text) {
    return L"\"" + wideFromUtf8(text) + L"\"";
}

// Makes the Unix symbolic link and waits until `seenAs` (a Windows path
// through it) names an entry.
bool makeLink(const std::string& unixTarget, const std::string& unixLink,
              const std::string& seenAs) {
    if (unixTarget.empty() || unixLink.empty()) return false;
    // With -n an existing link to a folder is replaced itself; without it, ln would follow the
    // link and put the new one inside that folder.
    if (!runUnix(L"/bin/ln -sfn " + quoted(unixTarget) + L" " + quoted(unixLink))) return false;
    return waitUntil([&] { return fileExists(seenAs); });
}

void removeLink(const std::string& unixLink, const std::string& seenAs) {
    if (!runUnix(L"/bin/rm -f " + quoted(unixLink))) return;
    waitUntil([&] { return !fileExists(seenAs); });
}

std::string trimmedSlash(std::string path) {
    // The size check keeps the root "/" from becoming empty.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

FolderLink::FolderLink(const std::string& target, const std::string& link) : link_(link) {
    // The link does not exist yet, so its parent folder is translated and the last name, with its
    // backslash, is appended: "/tmp/d" and "\l" become "/tmp/d/l" after the replacement.
    const std::string unixFolder = unixPathOf(parentOf(link));
    if (unixFolder.empty()) return;
    unixLink_ = trimmedSlash(unixFolder) + link.substr(link.find_last_of('\\'));
    std::replace(unixLink_.begin(), unixLink_.end(), '\\', '/');
    made_ = makeLink(trimmedSlash(unixPathOf(target)), unixLink_, link);
    // An empty unixLink_ tells the destructor that there is nothing to remove.
    if (!made_) unixLink_.clear();
}

FolderLink::~FolderLink() {
    if (!unixLink_.empty()) removeLink(unixLink_, link_);
}

namespace {

// The prefix's dosdevices folder, where C: is a link; empty when unknown.
std::string dosDevices() {
    const std::string driveC = trimmedSlash(unixPathOf("C:\\"));
    const std::size_t cut = driveC.find_last_of('/');
    if (cut == std::string::npos) return {};
    std::string devices = driveC.substr(0, cut);
    const std::string name = "/dosdevices";
    // C: may come back as the link or already resolved. "/p/dosdevices/c:" is cut to
    // "/p/dosdevices" and kept; "/p/drive_c" is cut to "/p" and gets the name appended. The size
    // check comes first because the subtraction is unsigned and would wrap.
    if (devices.size() < name.size() ||
        devices.compare(devices.size() - name.size(), name.size(), name) != 0)
        devices += name;
    return devices;
}

} // namespace

MappedShare::MappedShare(const std::string& server, const std::string& share,
                         const std::string& folder) {
    root_ = "\\\\" + server + "\\" + share;
    const std::string devices = dosDevices();
    // A share that already answers is left alone: unixServer_ stays empty, so the destructor does
    // not touch it either.
    if (devices.empty() || fileExists(root_)) return;
    // Wine looks up \\server\share as unc/server/share in the dosdevices folder, so a link there
    // acts as a network share.
    unixServer_ = devices + "/unc/" + server;
    const std::string& made = unixServer_;
    if (!runUnix(L"/bin/mkdir -p " + quoted(made))) return;
    made_ = makeLink(trimmedSlash(unixPathOf(folder)), unixServer_ + "/" + share, root_);
}

MappedShare::~MappedShare() {
    const std::string& made = unixServer_;
    if (made.empty()) return;
    // The share name is the part after the last backslash of root_. The link goes before the
    // server folder that holds it.
    removeLink(made + "/" + root_.substr(root_.rfind('\\') + 1), root_);
    runUnix(L"/bin/rm -rf " + quoted(made));
}

MappedDrive::MappedDrive(char letter, const std::string& folder) {
    root_ = std::string(1, letter) + ":\\";
    // The drive letters are links in the prefix's dosdevices folder; C: is
    // one of them (or, resolved, the drive_c beside that folder).
    const std::string driveC = trimmedSlash(unixPathOf("C:\\"));
    const std::size_t cut = driveC.find_last_of('/');
    // A letter already in use is not taken over.
    if (cut == std::string::npos || fileExists(root_)) return;
    std::string devices = driveC.substr(0, cut);
    const std::string name = "/dosdevices";
    if (devices.size() < name.size() ||
        devices.compare(devices.size() - name.size(), name.size(), name) != 0)
        devices += name;
    // The links carry lower-case letters; setting bit 0x20 turns 'K' (0x4B) into 'k' (0x6B).
    unixLink_ = devices + "/" + static_cast<char>(letter | 0x20) + ":";
    made_ = makeLink(trimmedSlash(unixPathOf(folder)), unixLink_, root_);
    if (!made_) unixLink_.clear();
}

MappedDrive::~MappedDrive() {
    if (!unixLink_.empty()) removeLink(unixLink_, root_);
}

bool fileExists(const std::string& path) {
    // True for folders as well as files.
    return GetFileAttributesW(wideFromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((wideFromUtf8(folder) + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(utf8FromWide(name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    // Sorted by the bytes of the UTF-8 names, not as a file manager would: "a(2).log" comes before
    // "a.log", because "(" is 0x28 and "." is 0x2E. Expected lists must be written in this order.
    std::sort(names.begin(), names.end());
    return names;
}

bool writeFile(const std::string& path, const std::string& bytes) {
    // Replaces an existing file, and shares it with no one while it is open.
    HANDLE h = CreateFileW(wideFromUtf8(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
    return written == bytes.size();
}

std::string readFile(const std::string& path) {
    HANDLE h = CreateFileW(wideFromUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A file that cannot be opened reads the same as an empty one; fileExists() tells a missing
    // file apart.
    if (h == INVALID_HANDLE_VALUE) return {};
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    // At the end of the file ReadFile succeeds with 0 bytes, so both conditions are needed to
    // stop.
    while (ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(h);
    return bytes;
}

void removeTree(const std::string& path) {
    const std::wstring wpath = wideFromUtf8(path);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((wpath + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring child = wpath + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                // Contents go first, since RemoveDirectoryW removes only empty folders.
                removeTree(utf8FromWide(child));
            } else {
                // DeleteFileW refuses read-only files, so the attribute is cleared before.
                SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(child.c_str());
            }
        } while (FindNextFileW(search, &found));
        // The search must be closed before the folder is removed, as an open search handle keeps
        // the folder in use.
        FindClose(search);
    }
    SetFileAttributesW(wpath.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryW(wpath.c_str());
}

} // namespace e2e
