// The program file, and its folder: where the report is written and the
// folder made current at start.

#include "core/engine/path_parts.h"
#include "win/runtime/platform.h"

namespace kaeru::win {

std::string programFile() {
    char buffer[MAX_PATH * 2] = {};
    const DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    // A result that fills the buffer is a truncated name, whose folder could
    // be any other.
    if (length == 0 || length >= sizeof buffer) errorStop("GetModuleFileName");
    return std::string(buffer, length);
}

std::string programFolder() {
    return containingFolder(programFile());
}

} // namespace kaeru::win
