// The program file, and its folder: where the report is written and the
// folder made current at start.

#include "core/text/path_parts.h"
#include "win/runtime/platform.h"
#include "win/runtime/wide_path.h"

namespace kaeru::win {

namespace {

std::wstring moduleFileName() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0) errorStop("GetModuleFileName");
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        // A result that fills the buffer is a truncated name, whose folder
        // could be any other.
        if (path.size() >= 32768) errorStop("GetModuleFileName");
        path.resize(path.size() * 2);
    }
}

std::wstring shortName(const std::wstring& path) {
    const DWORD needed = GetShortPathNameW(path.c_str(), nullptr, 0);
    if (needed == 0) return {};
    std::wstring spelled(needed, L'\0');
    const DWORD length = GetShortPathNameW(path.c_str(), &spelled[0], needed);
    if (length == 0 || length >= needed) return {};
    spelled.resize(length);
    return spelled;
}

} // namespace

std::string programFile() {
    // The ANSI call would give a best-fit spelling for a name the code page
    // lacks a character of (`café` as `cafe`): another folder's name. The
    // short name spells the same folder in letters the code page holds.
    const std::wstring wide = moduleFileName();
    std::string path;
    if (toAnsiExactly(wide, path)) return path;
    const std::wstring spelled = shortName(wide);
    if (!spelled.empty() && toAnsiExactly(spelled, path)) return path;
    return {};
}

std::string programFolder() {
    const std::string file = programFile();
    return file.empty() ? std::string() : containingFolder(file);
}

} // namespace kaeru::win
