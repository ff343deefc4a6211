// Prints the program's figures under the real window system:
//   kaeru_bench KAERU.EXE MINIMAL.EXE
// the start-up time beside a minimal event-driven window, the time from a
// click on the change button to the confirmation box, and the engine's number
// search and plain rename. (scripts/bench.sh measures the idle CPU use.)

#include "core/app/app_state.h"
#include "core/app/message_table.h"
#include "core/app/text_lines.h"
#include "core/engine/extension_change.h"
#include "core/engine/user_interface.h"
#include "win/engine/file_ops.h"
#include "win/engine/win_file_system.h"
#include "win/runtime/platform.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

double nowMs() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Started {
    PROCESS_INFORMATION pi{};
    HWND window = nullptr;
    double startMs = 0;
    double visibleMs = 0;
};

struct Search {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK findVisible(HWND hwnd, LPARAM lParam) {
    auto* s = reinterpret_cast<Search*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == s->pid && IsWindowVisible(hwnd) && GetParent(hwnd) == nullptr &&
        (GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_APPWINDOW)) {
        s->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND visibleWindowOf(DWORD pid) {
    Search s{pid, nullptr};
    EnumWindows(findVisible, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

bool start(const std::string& exe, Started& out) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    std::string command = "\"" + exe + "\"";
    out.startMs = nowMs();
    if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &si, &out.pi))
        return false;
    while (nowMs() - out.startMs < 20000) {
        if ((out.window = visibleWindowOf(out.pi.dwProcessId))) break;
        Sleep(1);
    }
    out.visibleMs = nowMs();
    return out.window != nullptr;
}

void stop(Started& s) {
    TerminateProcess(s.pi.hProcess, 0);
    WaitForSingleObject(s.pi.hProcess, 5000);
    CloseHandle(s.pi.hThread);
    CloseHandle(s.pi.hProcess);
}

void click(int x, int y) {
    SetCursorPos(x, y);
    Sleep(50);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof(INPUT));
}

HWND messageBoxOf(DWORD pid) {
    struct Box {
        DWORD pid;
        HWND found;
    } box{pid, nullptr};
    EnumWindows(
        [](HWND hwnd, LPARAM lParam) -> BOOL {
            auto* b = reinterpret_cast<Box*>(lParam);
            char cls[16] = {};
            DWORD owner = 0;
            GetWindowThreadProcessId(hwnd, &owner);
            GetClassNameA(hwnd, cls, sizeof cls);
            if (owner == b->pid && IsWindowVisible(hwnd) && lstrcmpA(cls, "#32770") == 0) {
                b->found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&box));
    return box.found;
}

void printStartAndIdle(const std::string& kaeru, const std::string& minimal) {
    Started k, m;
    const bool kOk = start(kaeru, k);
    const bool mOk = start(minimal, m);
    if (!kOk || !mOk) {
        std::printf("start-up: could not start %s\n", kOk ? "the minimal window" : "kaeru.exe");
        return;
    }
    std::printf("start to visible window: kaeru %.0f ms, minimal window %.0f ms\n",
                k.visibleMs - k.startMs, m.visibleMs - m.startMs);
    stop(m);
    Sleep(1000);

    // Click on the change button (panel (92,56) + 17 strip rows) and wait for the box.
    RECT r;
    GetWindowRect(k.window, &r);
    const int rounds = 5;
    double total = 0, worst = 0;
    int measured = 0;
    for (int i = 0; i < rounds; ++i) {
        const double t0 = nowMs();
        click(r.left + 92 + 57, r.top + 17 + 56 + 10);
        HWND box = nullptr;
        while (!box && nowMs() - t0 < 10000) {
            box = messageBoxOf(k.pi.dwProcessId);
            if (!box) Sleep(0);
        }
        const double dt = nowMs() - t0;
        if (!box) {
            std::printf("click on the change button: no confirmation box within 10 s\n");
            break;
        }
        ++measured;
        total += dt;
        worst = dt > worst ? dt : worst;
        PostMessageA(box, WM_COMMAND, IDNO, 0); // No, then OK on the notice
        for (HWND notice = nullptr; !notice && nowMs() - t0 < 15000; Sleep(20)) {
            HWND b = messageBoxOf(k.pi.dwProcessId);
            if (b && b != box) notice = b;
            if (notice) PostMessageA(notice, WM_COMMAND, IDOK, 0);
        }
        Sleep(300);
    }
    if (measured)
        std::printf("click on the change button to confirmation box: mean %.1f ms, worst %.1f ms "
                    "over %d clicks\n",
                    total / measured, worst, measured);
    stop(k);
}

// A user interface that answers every question Yes, shows nothing, and adds
// up the time spent in pauses and short yields.
class TimingUi : public kaeru::UserInterface {
  public:
    double waitMs = 0;
    int messageBox(const std::string&, const std::string&, int) override {
        return kaeru::answerYes;
    }
    void setStatusTitle(const std::string&) override {}
    void pause() override {
        timed([] { kaeru::win::pause(1); });
    }
    void shortYield() override {
        timed([] { kaeru::win::shortYield(); });
    }
    void resetFields(const std::string&) override {}

  private:
    template <typename F> void timed(F f) {
        const double t0 = nowMs();
        f();
        waitMs += nowMs() - t0;
    }
};

void touch(const std::string& path) {
    kaeru::win::writeWholeFile(path, "x");
}

void printEngine() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder =
        std::string(temp) + "kaeru-bench-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);

    kaeru::AppState state;
    kaeru::setFixedState(state);
    kaeru::setTextState(state, "", folder);

    // 1,000 taken names: a.log and a(2).log to a(1000).log.
    touch(folder + "\\a.txt");
    touch(folder + "\\a.log");
    for (int n = 2; n <= 1000; ++n)
        touch(folder + "\\a(" + std::to_string(n) + ").log");
    kaeru::win::WinFileSystem files;
    TimingUi ui;
    state.pathText = folder + "\\a.txt";
    state.newExtText = ".log";
    double t0 = nowMs();
    kaeru::runExtensionChange(state, files, ui);
    double whole = nowMs() - t0;
    const bool renamed = kaeru::win::entryExists(folder + "\\a(1001).log");
    std::printf("number search over 1,000 taken names: %.0f ms in all, %.0f ms outside the "
                "pauses and yields%s\n",
                whole, whole - ui.waitMs, renamed ? "" : " (rename FAILED)");

    // One plain rename through the engine against a bare MoveFileA.
    touch(folder + "\\b.txt");
    touch(folder + "\\c.txt");
    TimingUi plain;
    state.pathText = folder + "\\b.txt";
    state.newExtText = ".log";
    t0 = nowMs();
    kaeru::runExtensionChange(state, files, plain);
    const double engine = nowMs() - t0;
    t0 = nowMs();
    MoveFileA((folder + "\\c.txt").c_str(), (folder + "\\c.log").c_str());
    const double bare = nowMs() - t0;
    std::printf("one plain rename: %.2f ms through the program (with its report), %.2f ms for a "
                "bare MoveFileA\n",
                engine, bare);

    // Clean up the bench folder.
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((folder + "\\" + data.cFileName).c_str());
        } while (FindNextFileA(find, &data));
        FindClose(find);
    }
    SetCurrentDirectoryA(temp);
    RemoveDirectoryA(folder.c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: kaeru_bench KAERU.EXE MINIMAL.EXE\n");
        return 2;
    }
    printStartAndIdle(argv[1], argv[2]);
    printEngine();
    return 0;
}
