// Prints the program's figures under the real window system:
//   kaeru_bench start KAERU.EXE MINIMAL.EXE
//       the start-up time beside a minimal event-driven window;
//   kaeru_bench engine
//       the engine's number search (wall time beside the CPU time of this
//       process) and one plain rename.
// (scripts/bench.sh measures the idle CPU use and runs kaeru_reactions.)

#include "core/app/app_state.h"
#include "core/app/text_catalogue.h"
#include "core/app/text_lines.h"
#include "core/session/engine_session.h"
#include "core/engine/base/user_interface.h"
#include "win/engine/file_ops.h"
#include "win/engine/win_file_system.h"
#include "win/runtime/platform.h"
#include "bench/bench_folders.h"
#include "bench/clock.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using kaeru::bench::cpuMs;
using kaeru::bench::nowMs;

// One launched program and the two moments its start-up time is taken from. The handles in `pi`
// belong to this struct's user until `stop` closes them.
struct Started {
    PROCESS_INFORMATION pi{};
    HWND window = nullptr;
    double startMs = 0;
    double visibleMs = 0;
};

// Carries the process id into the `EnumWindows` callback and the window back out, since the
// callback gets only one LPARAM.
struct Search {
    DWORD pid;
    HWND found;
};

// Takes the first visible, unowned top-level window of the process that carries WS_EX_APPWINDOW,
// so that a helper window shown earlier doesn't end the timing too soon. Returning FALSE stops the
// enumeration at that match.
BOOL CALLBACK findVisible(HWND hwnd, LPARAM lParam) {
    auto* s = reinterpret_cast<Search*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == s->pid && IsWindowVisible(hwnd) && GetParent(hwnd) == nullptr &&
        (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_APPWINDOW)) {
        s->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Null as long as no window matches. The result of `EnumWindows` is ignored because it is also
// zero when the callback stops it on a match.
HWND visibleWindowOf(DWORD pid) {
    Search s{pid, nullptr};
    EnumWindows(findVisible, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

// Launches `exe` and polls until its window shows, for at most 20 seconds; true only if one was
// found. A window that appears between two polls is counted at the next one, so the time can run
// late by about one sleep and one enumeration.
bool start(const std::string& exe, Started& out) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    const std::wstring program = kaeru::win::wideOf(exe);
    // Quoted so that a path with spaces stays one argument, and held in a string of its own
    // because `CreateProcessW` may write into the command line buffer.
    std::wstring command = L"\"" + program + L"\"";
    out.startMs = nowMs();
    if (!CreateProcessW(program.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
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
    // Termination is only requested here, so the wait gives the process up to 5 seconds to be
    // gone.
    TerminateProcess(s.pi.hProcess, 0);
    WaitForSingleObject(s.pi.hProcess, 5000);
    CloseHandle(s.pi.hThread);
    CloseHandle(s.pi.hProcess);
}

// Starts the two programs one after the other, so kaeru's window is already up while the minimal
// one is timed. If both fail, the message names kaeru.exe.
void printStart(const std::string& kaeru, const std::string& minimal) {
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
    stop(k);
}

// A user interface that answers every question Yes, shows nothing, and adds
// up the time spent in short yields.
class TimingUi : public kaeru::UserInterface {
  public:
    // Wall time summed over all yields; `printEngine` subtracts it from the whole run.
    double waitMs = 0;
    int messageBox(const std::string&, const std::string&, int) override {
        return kaeru::answerYes;
    }
    void setStatusTitle(const std::string&) override {}
    void shortYield() override {
        timed([this] { kaeru::win::shortYield(lastYieldEnd_); });
    }
    void resetFields(const std::string&, kaeru::KeptFields) override {}

  private:
    // Starts at 0 in each instance, so a second measurement with its own TimingUi takes nothing
    // over from the first.
    long long lastYieldEnd_ = 0;
    template <typename F> void timed(F f) {
        const double t0 = nowMs();
        f();
        waitMs += nowMs() - t0;
    }
};

void touch(const std::string& path) {
    kaeru::win::writeFile(path, "x");
}

void printEngine() {
    const std::string temp = kaeru::bench::tempFolder();
    const std::string folder = temp + "kaeru-bench-" + std::to_string(GetCurrentProcessId());
    kaeru::bench::createFolder(folder);

    kaeru::AppState state;
    // The scratch folder also stands in as the program's folder, so files written there disappear
    // with it at the end.
    kaeru::setTextState(state, "", folder);

    // 1,000 taken names: a.log and a(2).log to a(1000).log.
    touch(folder + "\\a.txt");
    touch(folder + "\\a.log");
    // Starts at 2 because the plain a.log is the first taken name: 1 + 999 makes 1,000, which
    // leaves a(1001).log as the first free one.
    for (int n = 2; n <= 1000; ++n)
        touch(folder + "\\a(" + std::to_string(n) + ").log");
    kaeru::win::WinFileSystem files;
    TimingUi ui;
    state.pathText = folder + "\\a.txt";
    state.newExtText = ".log";
    const double cpu0 = cpuMs();
    double t0 = nowMs();
    kaeru::runExtensionChange(state, files, ui, kaeru::requestInFields(state));
    double whole = nowMs() - t0;
    const double cpu = cpuMs() - cpu0;
    // Checks the exact name, so a rename that ended at another number counts as failed too.
    const bool renamed = kaeru::win::exists(folder + "\\a(1001).log");
    std::printf("number search over 1,000 taken names: %.0f ms wall, %.0f ms CPU of the process "
                "(%.0f ms wall outside the yields)%s\n",
                whole, cpu, whole - ui.waitMs, renamed ? "" : " (rename FAILED)");

    // One plain rename through the engine against a bare MoveFileW.
    touch(folder + "\\b.txt");
    // A twin of b.txt, so that both renames start from a fresh one-byte file in the same folder.
    touch(folder + "\\c.txt");
    TimingUi plain;
    state.pathText = folder + "\\b.txt";
    state.newExtText = ".log";
    t0 = nowMs();
    kaeru::runExtensionChange(state, files, plain, kaeru::requestInFields(state));
    const double engine = nowMs() - t0;
    t0 = nowMs();
    // The paths are converted inside the timed span, so the bare figure includes that cost.
    MoveFileW(kaeru::win::wideOf(folder + "\\c.txt").c_str(),
              kaeru::win::wideOf(folder + "\\c.log").c_str());
    const double bare = nowMs() - t0;
    std::printf("one plain rename: %.2f ms through the program (with its report), %.2f ms for a "
                "bare MoveFileW\n",
                engine, bare);

    // Windows won't remove a folder that is a process's current one, so the process moves out of
    // it first.
    kaeru::win::changeFolder(temp);
    kaeru::bench::removeFolder(folder);
}

} // namespace

// A wrong mode, or `start` without exactly two paths, prints the usage and returns 2. A failed
// launch is only printed, and the exit code stays 0.
int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "start" && argc == 4) {
        printStart(argv[2], argv[3]);
        return 0;
    }
    if (mode == "engine") {
        printEngine();
        return 0;
    }
    std::fprintf(stderr, "usage: kaeru_bench start KAERU.EXE MINIMAL.EXE | kaeru_bench engine\n");
    return 2;
}
