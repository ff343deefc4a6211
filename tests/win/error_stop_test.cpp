// The runtime's error stop, seen from outside: a message box naming what
// failed, then the end of the process with a non-zero status.

#include "tests/win/temp_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

struct Found {
    DWORD pid;
    HWND box;
};

BOOL CALLBACK findBox(HWND hwnd, LPARAM lParam) {
    auto* found = reinterpret_cast<Found*>(lParam);
    DWORD pid = 0;
    wchar_t cls[16] = {};
    GetWindowThreadProcessId(hwnd, &pid);
    GetClassNameW(hwnd, cls, 16);
    if (pid == found->pid && std::wstring(cls) == L"#32770" && IsWindowVisible(hwnd)) {
        found->box = hwnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace

TEST(ErrorStop, UnreadableSkinIsReportedAndEndsTheProgram) {
    PROCESS_INFORMATION pi{};
    const std::string command = "\"" + kaeru::win::besideTests("error_stop_probe.exe") + "\"";
    ASSERT_TRUE(kaeru::win::startProcess(command, pi)) << command;

    Found found{pi.dwProcessId, nullptr};
    for (int i = 0; i < 400 && !found.box; ++i) {
        Sleep(50);
        EnumWindows(findBox, reinterpret_cast<LPARAM>(&found));
    }
    if (found.box) {
        wchar_t text[512] = {};
        GetDlgItemTextW(found.box, 0xFFFF, text, 512);
        const std::string shown = kaeru::win::shownText(text);
        EXPECT_NE(shown.find("loadPicture"), std::string::npos) << shown;
        PostMessageW(found.box, WM_COMMAND, IDOK, 0);
    }
    EXPECT_TRUE(found.box) << "no message box";
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 20000), WAIT_OBJECT_0);
    DWORD status = 0;
    GetExitCodeProcess(pi.hProcess, &status);
    EXPECT_NE(status, 0u);
    EXPECT_NE(status, STILL_ACTIVE);
    TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}
