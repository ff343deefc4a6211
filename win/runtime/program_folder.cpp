// The program file, and its folder: where the report is written and the
// folder made current at start.

#include "core/text/path_parts.h"
#include "win/runtime/platform.h"
#include "win/runtime/wide_text.h"

namespace kaeru::win {

namespace {

std::wstring programFileWide() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0) errorStop("GetModuleFileName");
        if (length < path.size()) {
            path.resize(length);
            return wideFrom(programPathRead(utf16From(path)));
        }
        // A result that fills the buffer is cut short, and its folder could
        // be any other: the call is made again with room for more.
        if (path.size() >= 32768) errorStop("GetModuleFileName");
        path.resize(path.size() * 2);
    }
}

} // namespace

std::string programFile() {
    // The path exactly as the system holds it, whatever characters its
    // folders' names have: the report and the journal go into this folder
    // and no other. A path that is no valid text (a lone surrogate) names no
    // folder the program could write to.
    std::string file;
    if (!textOf(programFileWide(), file)) errorStop("GetModuleFileName");
    return file;
}

std::string programFolder() {
    const std::string file = programFile();
    return file.empty() ? std::string() : containingFolder(file);
}

} // namespace kaeru::win
