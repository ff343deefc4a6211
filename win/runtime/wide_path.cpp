/*
 * Turns UTF-16 text into ANSI bytes when nothing is lost by it, and applies this to the process's
 * own command line. The text is converted once to measure and once to fill, then converted back
 * and compared. The output is set after that comparison, so every failure leaves it empty.
 */
#include "win/runtime/wide_path.h"

#include "core/app/command_line.h"

#include <windows.h>

namespace kaeru::win {

bool toAnsiExactly(const std::wstring& wide, std::string& ansi) {
    ansi.clear();
    if (wide.empty()) return true;
    const int wideLength = static_cast<int>(wide.size());
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength,
                                           nullptr, 0, nullptr, &usedDefault);
    if (length <= 0 || usedDefault) return false;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, &bytes[0],
                            length, nullptr, &usedDefault) != length ||
        usedDefault)
        return false;
    // The bytes must read back as the very same characters.
    std::wstring back(wide.size(), L'\0');
    if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), length, &back[0],
                            wideLength) != wideLength ||
        back != wide)
        return false;
    ansi = bytes;
    return true;
}

// An empty result means either no arguments or arguments that do not convert; the return value
// does not tell the two apart.
std::string exactCommandLineArguments() {
    std::string arguments;
    if (!toAnsiExactly(commandLineArguments(std::wstring(GetCommandLineW())), arguments)) return {};
    return arguments;
}

} // namespace kaeru::win
