// A real drag and drop from X: a small X client offers the paths as
// text/uri-list at a point of the window, as a file manager does.

#include "tests/e2e/harness_input.h"
#include "tests/e2e/harness_texts.h"

#include <windows.h>

namespace e2e {

namespace {

// The Unix form of a Windows path, from Wine itself.
std::string unixPath(const std::string& windowsPath) {
    using ToUnix = char*(CDECL*)(LPCWSTR);
    // Through void (*)(), the cast that says the type is known to differ.
    static const auto toUnix = reinterpret_cast<ToUnix>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix) return {};
    char* unix = toUnix(wideFromUtf8(windowsPath).c_str());
    if (!unix) return {};
    std::string path = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return path;
}

} // namespace

bool dropOnto(POINT at, const std::vector<std::string>& files) {
    std::string line = "/usr/bin/python3 \"" KAERU_SOURCE_DIR "/tests/e2e/xdnd_drop.py\" " +
                       std::to_string(at.x) + " " + std::to_string(at.y);
    for (const std::string& f : files)
        line += " \"" + unixPath(f) + "\"";
    std::wstring wide = wideFromUtf8(line);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, &wide[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

} // namespace e2e
