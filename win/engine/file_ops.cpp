#include "win/engine/file_ops.h"

#include "core/text/path_parts.h"

#include "win/runtime/scoped_win.h"
#include "win/runtime/wide_text.h"

#include <windows.h>

#include <vector>

namespace kaeru::win {

namespace {

// Opens an existing file or folder for its attributes only, sharing it fully
// so that files others hold open still answer.
ScopedHandle openForInfo(const std::string& path) {
    return ScopedHandle(CreateFileW(wideOf(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// Joins the two halves into the 64-bit count that directory records carry directly, so stamps from
// examine and eachFolderEntry share one scale. High 1 and low 5 give 4294967301.
std::int64_t fileTime(const FILETIME& t) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) |
                                     t.dwLowDateTime);
}

// A folder's last-write time and size follow what it holds, so only its
// creation time tells it apart.
EntryStamp stampOf(bool folder, std::int64_t created, std::int64_t written, std::int64_t size) {
    // For a folder, written and size keep the values EntryStamp starts with, so changes inside the
    // folder leave its stamp equal.
    EntryStamp stamp;
    stamp.created = created;
    if (!folder) {
        stamp.written = written;
        stamp.size = size;
    }
    return stamp;
}

// True for the names GetVolumeInformation gives FAT12/16/32 and exFAT.
bool fatFileSystem(const wchar_t* name) {
    // FAT is matched as a prefix, so FAT32 passes; EXFAT has to match whole because its FAT is not
    // at the start. NTFS gives false.
    std::wstring upper(name);
    for (wchar_t& c : upper)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return upper.compare(0, 3, L"FAT") == 0 || upper == L"EXFAT";
}

} // namespace

long long probeSize(const std::string& path) {
    if (path.empty()) return -1;
    ScopedHandle file(CreateFileW(wideOf(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return -1; // folders too: they open only with FILE_FLAG_BACKUP_SEMANTICS
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.get(), &size)) return -1;
    return size.QuadPart;
}

int countFolders(const std::string& pattern) {
    if (pattern.empty()) return 0;
    // "." and ".." name the folder itself and its parent, which a listing
    // never counts. Windows lists them under those names; Wine under their
    // real names, so they are refused by the pattern.
    const std::string last = pathName(pattern);
    if (last == "." || last == "..") return 0;
    // Every folder counts, also one whose name the program's text cannot hold.
    WIN32_FIND_DATAW found;
    ScopedFindHandle search(FindFirstFileW(wideOf(pattern).c_str(), &found));
    if (!search) return 0;
    int folders = 0;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        ++folders;
    } while (FindNextFileW(search.get(), &found));
    return folders;
}

std::vector<std::string> listNames(const std::string& pattern, EntryKind kind,
                                   std::vector<std::string>* unhandled) {
    std::vector<std::string> names;
    const std::wstring widePattern = wideOf(pattern);
    if (widePattern.empty()) return names;
    // The search sees every name as stored; only one the program's text
    // holds exactly is handed over, never a look-alike such as a backslash
    // for a yen sign.
    WIN32_FIND_DATAW found;
    ScopedFindHandle search(FindFirstFileW(widePattern.c_str(), &found));
    if (!search) return names;
    std::string name;
    do {
        const bool folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (folder != (kind == EntryKind::folders)) continue;
        if (!textOf(found.cFileName, name)) {
            if (unhandled) unhandled->push_back(shownText(found.cFileName));
            continue;
        }
        if (name == "." || name == "..") continue;
        names.push_back(name);
    } while (FindNextFileW(search.get(), &found));
    return names;
}

bool eachFolderEntry(const std::string& folder, const std::function<void(FolderEntry&)>& take,
                     const std::function<void(FolderEntry&)>* takeUnhandled) {
    if (folder.empty()) return false;
    ScopedHandle handle(CreateFileW(wideOf(folder).c_str(), FILE_LIST_DIRECTORY,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle) return false;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle.get(), &info)) return false;
    // 8-byte aligned, as the records in it are.
    std::vector<unsigned long long> buffer(64 * 1024 / sizeof(unsigned long long));
    const DWORD bufferBytes = static_cast<DWORD>(buffer.size() * sizeof buffer[0]);
    FILE_INFO_BY_HANDLE_CLASS kind = FileIdBothDirectoryRestartInfo;
    std::string name;
    while (GetFileInformationByHandleEx(handle.get(), kind, buffer.data(), bufferBytes)) {
        kind = FileIdBothDirectoryInfo;
        const char* at = reinterpret_cast<const char*>(buffer.data());
        for (;;) {
            const auto* record = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(at);
            const std::wstring wide(record->FileName, record->FileNameLength / sizeof(WCHAR));
            const bool exact = textOf(wide, name);
            if (wide != L"." && wide != L".." && (exact || takeUnhandled)) {
                FolderEntry entry;
                entry.name = exact ? name : shownText(wide);
                entry.id.volume = info.dwVolumeSerialNumber;
                entry.id.index = static_cast<std::uint64_t>(record->FileId.QuadPart);
                entry.folder = (record->FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
                entry.stamp = stampOf(entry.folder, record->CreationTime.QuadPart,
                                      record->LastWriteTime.QuadPart, record->EndOfFile.QuadPart);
                (exact ? take : *takeUnhandled)(entry);
            }
            if (record->NextEntryOffset == 0) break;
            at += record->NextEntryOffset;
        }
    }
    return GetLastError() == ERROR_NO_MORE_FILES;
}

bool changeFolder(const std::string& path) {
    return !path.empty() && SetCurrentDirectoryW(wideOf(path).c_str()) != 0;
}

std::string fullPath(const std::string& path) {
    if (path.empty()) return {};
    const std::wstring wide = wideOf(path);
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(buffer.size()),
                                              buffer.data(), nullptr);
        if (length == 0) return {};
        // A result that fits comes back without its terminator counted; a
        // buffer too small gets the size needed, terminator included.
        if (length < buffer.size()) {
            std::string full;
            return textOf(std::wstring(buffer.data(), length), full) ? full : std::string();
        }
        buffer.resize(length);
    }
}

bool rename(const std::string& from, const std::string& to) {
    if (from.empty() || to.empty()) return false;
    // MoveFileW never replaces an existing target (that needs MoveFileExW
    // with MOVEFILE_REPLACE_EXISTING) and renames folders as well as files.
    return MoveFileW(wideOf(from).c_str(), wideOf(to).c_str()) != 0;
}

// Leaves id untouched on failure. The two index halves form one 64-bit number, the same shape as
// the FileId that eachFolderEntry stores.
bool identify(const std::string& path, EntryId& id) {
    if (path.empty()) return false;
    ScopedHandle entry = openForInfo(path);
    if (!entry) return false;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(entry.get(), &info)) return false;
    id.volume = info.dwVolumeSerialNumber;
    id.index = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}

bool examine(const std::string& path, FolderEntry& entry) {
    if (path.empty()) return false;
    ScopedHandle handle = openForInfo(path);
    if (!handle) return false;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle.get(), &info)) return false;
    // The name is the last part of path as the caller spelled it, which can differ in case from
    // the stored name that a listing gives.
    entry.name = pathName(path);
    entry.id.volume = info.dwVolumeSerialNumber;
    entry.id.index = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    entry.folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const std::int64_t size = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    entry.stamp =
        stampOf(entry.folder, fileTime(info.ftCreationTime), fileTime(info.ftLastWriteTime), size);
    return true;
}

bool indexSurvivesRename(const std::string& path) {
    ScopedHandle handle = openForInfo(path);
    wchar_t name[MAX_PATH + 1];
    // Asking through the entry's handle avoids working out the volume's root from the path.
    if (!handle || !GetVolumeInformationByHandleW(handle.get(), nullptr, 0, nullptr, nullptr,
                                                  nullptr, name, MAX_PATH + 1))
        return true;
    return !fatFileSystem(name);
}

// False when either path cannot be identified, so two absent paths are not the same entry. Two
// hard links to one file do compare equal.
bool sameEntry(const std::string& a, const std::string& b) {
    EntryId one;
    EntryId two;
    return identify(a, one) && identify(b, two) && one == two;
}

bool exists(const std::string& path) {
    return !path.empty() && GetFileAttributesW(wideOf(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string storedName(const std::string& path) {
    if (path.empty()) return {};
    WIN32_FIND_DATAW found;
    ScopedFindHandle search(FindFirstFileW(wideOf(path).c_str(), &found));
    if (!search) return {};
    // A stored name the program's text cannot hold is no spelling of `path`.
    std::string name;
    return textOf(found.cFileName, name) ? name : std::string();
}

namespace {

// WriteFile takes a 32-bit count and may write less than asked, so the loop advances by what was
// written, in pieces of at most 1 GiB: 2.5 GiB goes out as 1, 1 and 0.5. A successful write of
// zero bytes counts as failure, or the loop would never end. Empty bytes succeed without a write.
bool writeBytes(HANDLE file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t left = bytes.size() - done;
        const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

// The flush puts the content on disk before writeFile lets the new file replace the old one.
// FileAppender calls writeBytes directly and skips it.
bool writeAll(HANDLE file, const std::string& bytes) {
    return writeBytes(file, bytes) && FlushFileBuffers(file) != 0;
}

} // namespace

bool writeFile(const std::string& path, const std::string& bytes) {
    if (path.empty()) return false;
    // A free name beside the file, created new so no other entry is touched.
    std::wstring temp;
    for (int k = 1; k < 1000 && temp.empty(); ++k) {
        const std::wstring candidate = wideOf(path + ".tmp" + std::to_string(k));
        ScopedHandle file(CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file) {
            temp = candidate;
            if (!writeAll(file.get(), bytes)) {
                file.reset();
                DeleteFileW(temp.c_str());
                return false;
            }
        } else if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) {
            return false;
        }
    }
    if (temp.empty()) return false;
    // Only a whole new file takes the old one's place; a failed move leaves
    // the old report as it was.
    if (!MoveFileExW(temp.c_str(), wideOf(path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temp.c_str());
        return false;
    }
    return true;
}

bool FileAppender::append(const std::string& path, const std::string& bytes) {
    if (path.empty()) return false;
    if (!file_ || path != path_) {
        close();
        // Each write goes straight to the system's cache, which outlives the
        // process; flushing it to the disk on every line would cost a disk
        // write per rename.
        file_.reset(CreateFileW(wideOf(path).c_str(), FILE_APPEND_DATA,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file_) return false;
        path_ = path;
    }
    if (writeBytes(file_.get(), bytes)) return true;
    close();
    return false;
}

void FileAppender::close() {
    file_.reset();
    path_.clear();
}

bool readFile(const std::string& path, std::string& bytes, std::size_t limit) {
    if (path.empty()) return false;
    ScopedHandle file(CreateFileW(wideOf(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    bytes.clear();
    char buffer[64 * 1024];
    DWORD got = 0;
    while (bytes.size() < limit) {
        const std::size_t left = limit - bytes.size();
        const DWORD want = left < sizeof buffer ? static_cast<DWORD>(left) : DWORD{sizeof buffer};
        if (!ReadFile(file.get(), buffer, want, &got, nullptr)) return false;
        if (got == 0) return true;
        bytes.append(buffer, got);
    }
    return true;
}

bool canReplace(const std::string& path) {
    if (path.empty()) return false;
    // A read-only file cannot be deleted, though a process with the rights
    // of the file's owner may open it for writing.
    const std::wstring wide = wideOf(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    // Opened as a write and a delete would open it, every sharing granted to
    // others, and let go at once.
    ScopedHandle file(CreateFileW(wide.c_str(), GENERIC_WRITE | DELETE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file) return true;
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return false;
    // None stands there: one made new is gone again once closed.
    ScopedHandle made(CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return static_cast<bool>(made);
}

bool removeFile(const std::string& path) {
    if (path.empty()) return false;
    if (DeleteFileW(wideOf(path).c_str())) return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? !exists(path) : false;
}

} // namespace kaeru::win
