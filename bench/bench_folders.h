#pragma once
// The folders the benchmarks make under the temporary folder, named in the
// program's text and made through the same wide calls and conversion as the
// program's own files.

#include "core/files/file_system.h"
#include "win/engine/file_ops.h"
#include "win/runtime/wide_text.h"

#include <windows.h>

#include <string>

namespace kaeru::bench {

// The temporary folder, with its trailing separator; empty when unknown.
inline std::string tempFolder() {
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    std::string folder;
    if (length == 0 || length > MAX_PATH || !win::textOf(std::wstring(temp, length), folder))
        return {};
    return folder;
}

inline void createFolder(const std::string& path) {
    CreateDirectoryW(win::wideOf(path).c_str(), nullptr);
}

// Removes the files `folder` holds, then the folder.
inline void removeFolder(const std::string& folder) {
    for (const std::string& name : win::listNames(folder + "\\*", EntryKind::files))
        win::removeFile(folder + "\\" + name);
    RemoveDirectoryW(win::wideOf(folder).c_str());
}

} // namespace kaeru::bench
