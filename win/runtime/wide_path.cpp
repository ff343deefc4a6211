#include "win/runtime/wide_path.h"

#include <windows.h>

namespace kaeru::win {

bool toAnsiExactly(const std::wstring& wide, std::string& ansi) {
    ansi.clear();
    if (wide.empty()) return true;
    const int wideLength = static_cast<int>(wide.size());
    BOOL replaced = FALSE;
    const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength,
                                           nullptr, 0, nullptr, &replaced);
    if (length <= 0 || replaced) return false;
    ansi.resize(static_cast<std::size_t>(length));
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, &ansi[0], length,
                        nullptr, &replaced);
    if (!replaced) return true;
    ansi.clear();
    return false;
}

} // namespace kaeru::win
