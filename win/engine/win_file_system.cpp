#include "win/engine/win_file_system.h"

#include "win/engine/file_ops.h"
#include "win/runtime/wide_text.h"

namespace kaeru::win {

namespace {

// The system's reasons for a failed rename that the report tells apart.
RenameError renameErrorOf(DWORD code) {
    // Several system codes share one reason, and the original code travels along, so a code that
    // falls under other can still be told apart.
    switch (code) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return {RenameFailure::inUse, code};
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return {RenameFailure::accessDenied, code};
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return {RenameFailure::notFound, code};
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return {RenameFailure::nameTooLong, code};
    default:
        return {RenameFailure::other, code};
    }
}

} // namespace

long long WinFileSystem::probeSize(const std::string& path) {
    return win::probeSize(path);
}
int WinFileSystem::countFolders(const std::string& pattern) {
    return win::countFolders(pattern);
}
std::vector<std::string> WinFileSystem::listNames(const std::string& pattern, EntryKind kind,
                                                  std::vector<std::string>* unhandled) {
    return win::listNames(pattern, kind, unhandled);
}
bool WinFileSystem::eachFolderEntry(const std::string& folder, const TakeEntry& take,
                                    const TakeEntry* takeUnhandled) {
    return win::eachFolderEntry(folder, take, takeUnhandled);
}
bool WinFileSystem::changeFolder(const std::string& path) {
    return win::changeFolder(path);
}
std::string WinFileSystem::fullPath(const std::string& path) {
    return win::fullPath(path);
}
bool WinFileSystem::rename(const std::string& from, const std::string& to) {
    if (win::rename(from, to)) return true;
    lastError_ = renameErrorOf(GetLastError());
    return false;
}
bool WinFileSystem::sameEntry(const std::string& a, const std::string& b) {
    return win::sameEntry(a, b);
}
bool WinFileSystem::identify(const std::string& path, EntryId& id) {
    return win::identify(path, id);
}
bool WinFileSystem::examine(const std::string& path, FolderEntry& entry) {
    return win::examine(path, entry);
}
bool WinFileSystem::indexSurvivesRename(const std::string& path) {
    return win::indexSurvivesRename(path);
}
bool WinFileSystem::exists(const std::string& path) {
    return win::exists(path);
}
std::string WinFileSystem::storedName(const std::string& path) {
    return win::storedName(path);
}
bool WinFileSystem::writeFile(const std::string& path, const std::string& bytes) {
    appender_.close();
    return win::writeFile(path, bytes);
}

bool WinFileSystem::appendFile(const std::string& path, const std::string& bytes) {
    return appender_.append(path, bytes);
}

bool WinFileSystem::readFile(const std::string& path, std::string& bytes, std::size_t limit) {
    appender_.close();
    return win::readFile(path, bytes, limit);
}

bool WinFileSystem::canReplace(const std::string& path, RenameError& why) {
    appender_.close();
    if (win::canReplace(path)) return true;
    why = renameErrorOf(GetLastError());
    return false;
}

bool WinFileSystem::removeFile(const std::string& path) {
    // The appender shares deletion, so an open handle would outlive the name and later appends
    // would go to the deleted file.
    appender_.close();
    return win::removeFile(path);
}

std::string WinFileSystem::codePage932Of(const std::string& text) {
    return win::codePage932Of(wideOf(text));
}

bool WinFileSystem::fromCodePage932(const std::string& bytes, std::string& text) {
    return textOfCodePage932(bytes, text);
}

} // namespace kaeru::win
