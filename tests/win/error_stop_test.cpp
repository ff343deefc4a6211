// The runtime's error stop, seen from outside: a message box naming what
// failed, then the end of the process with a non-zero status.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

// The probe is expected beside the test executable: "C:\t\test.exe" gives
// "C:\t\error_stop_probe.exe", since the + 1 keeps the backslash.
std::string probePath() {
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string path(self, length);
    return path.substr(0, path.find_last_of('\\') + 1) + "error_stop_probe.exe";
}

struct Found {
    DWORD pid;
    HWND box;
};

// Returning FALSE ends the enumeration at the first match, so a later window cannot overwrite the
// box; without a match, box stays null and the caller polls again.
BOOL CALLBACK findBox(HWND hwnd, LPARAM lParam) {
    auto* found = reinterpret_cast<Found*>(lParam);
    DWORD pid = 0;
    char cls[16] = {};
    GetWindowThreadProcessId(hwnd, &pid);
    GetClassNameA(hwnd, cls, sizeof cls);
    if (pid == found->pid && std::string(cls) == "#32770" && IsWindowVisible(hwnd)) {
        found->box = hwnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace

TEST(ErrorStop, UnreadableSkinIsReportedAndEndsTheProgram) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::string command = "\"" + probePath() + "\"";
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &si, &pi))
        << command;

    Found found{pi.dwProcessId, nullptr};
    // Polls up to 400 times 50 ms, about 20 seconds, because the box appears some time after the
    // process starts.
    for (int i = 0; i < 400 && !found.box; ++i) {
        Sleep(50);
        EnumWindows(findBox, reinterpret_cast<LPARAM>(&found));
    }
    if (found.box) {
        char text[512] = {};
        GetDlgItemTextA(found.box, 0xFFFF, text, sizeof text);
        EXPECT_NE(std::string(text).find("loadPicture"), std::string::npos) << text;
        PostMessageA(found.box, WM_COMMAND, IDOK, 0);
    }
    // From here the checks are EXPECT, not ASSERT, so a failure still reaches the termination and
    // handle closing below.
    EXPECT_TRUE(found.box) << "no message box";
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 20000), WAIT_OBJECT_0);
    DWORD status = 0;
    GetExitCodeProcess(pi.hProcess, &status);
    EXPECT_NE(status, 0u);
    // STILL_ACTIVE is itself non-zero, so the check above would also pass for a running probe.
    EXPECT_NE(status, STILL_ACTIVE);
    TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}
