// Starting a copy of kaeru.exe in a program folder of its own, and its end.

#include "tests/e2e/harness_internal.h"

#include <stdexcept>

namespace e2e {

namespace {

// The job ends every program the driver started when the driver itself ends,
// however it ends.
HANDLE startedProgramsJob() {
    // Made at the first call and kept in the static. Nothing closes the handle, so Windows does
    // when the driver ends, and that close sets off the limit below. Null when the job could not
    // be made.
    static HANDLE job = [] {
        HANDLE j = CreateJobObjectW(nullptr, nullptr);
        if (j) {
            JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
            limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
            SetInformationJobObject(j, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        }
        return j;
    }();
    return job;
}

std::string driverFolder() {
    wchar_t buffer[MAX_PATH * 2];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, MAX_PATH * 2);
    return parentOf(utf8FromWide(std::wstring(buffer, n)));
}

std::string fullPath(const std::string& path) {
    wchar_t buffer[MAX_PATH * 2];
    const DWORD n = GetFullPathNameW(wideFromUtf8(path).c_str(), MAX_PATH * 2, buffer, nullptr);
    return n ? utf8FromWide(std::wstring(buffer, n)) : path;
}

std::string programFile() {
    const std::string given = environment("KAERU_E2E_EXE");
    // A path given in the environment wins over the one worked out from the driver's own folder.
    if (!given.empty()) return given;
    return fullPath(driverFolder() + "\\..\\..\\app\\kaeru.exe");
}

} // namespace

Kaeru::Kaeru(const std::string& commandLine, const std::string& folderName,
             const FolderSpelling& spelling, const std::string& startIn)
    : folder_(std::make_unique<TempFolder>("program")),
      programFolder_(folderName.empty() ? folder_->path() : folder_->folder(folderName)),
      commandLine_(commandLine), startIn_(startIn) {
    const std::string exe = programFolder_ + "\\kaeru.exe";
    if (!CopyFileW(wideFromUtf8(programFile()).c_str(), wideFromUtf8(exe).c_str(), FALSE))
        throw std::runtime_error("cannot copy " + programFile());
    startFolder_ = spelling ? spelling(programFolder_) : programFolder_;
    ready_ = launch();
}

bool Kaeru::launch() {
    std::string folder = startFolder_;
    if (folder.empty() || folder.back() != '\\') folder += "\\";
    const std::wstring exe = wideFromUtf8(folder + "kaeru.exe");
    std::wstring line = L"\"" + exe + L"\"";
    if (!commandLine_.empty()) line += L" " + wideFromUtf8(commandLine_);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    const std::string current = startIn_.empty() ? folder : startIn_;
    if (!CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                        nullptr, wideFromUtf8(current).c_str(), &si, &pi))
        throw std::runtime_error("cannot start " + utf8FromWide(exe));
    process_ = pi.hProcess;
    thread_ = pi.hThread;
    pid_ = pi.dwProcessId;
    AssignProcessToJobObject(startedProgramsJob(), process_);
    ResumeThread(thread_);
    // Up once the main loop has drawn the close button, or has put up a box
    // at its first pass (a notice of a name it cannot take): the box is
    // centred on the window and, wider than it, can hide the close button.
    // A loaded machine can keep a Wine process from its first window for
    // many seconds.
    return waitUntil(
        [&] { return findWindows() && (closeLook() != CloseLook::none || !dialogs().empty()); },
        60000);
}

std::string Kaeru::whyNotUp() const {
    if (!running()) {
        DWORD status = 0;
        GetExitCodeProcess(process_, &status);
        return "kaeru ended with exit status " + std::to_string(status);
    }
    if (!main_) return "kaeru runs without a visible main window";
    if (!close_) return "kaeru's window has no close button yet";
    const RECT r = closeRect();
    std::string seen = "kaeru's close button at (" + std::to_string(r.left) + "," +
                       std::to_string(r.top) + ") shows none of its looks";
    // The look nearest to what the screen shows there.
    const Picture shown = Picture::screen(r);
    int nearest = 0, fewest = 1 << 30;
    for (int i = 0; i < 4; ++i) {
        const int n = mismatches(shown, 0, 0, skin(), 12 * i, 36, 12, 12);
        if (n < fewest) fewest = n, nearest = i;
    }
    const char* looks[] = {"normal", "hover", "pressed", "inactive"};
    seen += " (" + std::to_string(fewest) + " of its pixels differ from the " + looks[nearest] +
            " look)";
    const auto rectText = [](const RECT& o) {
        return "(" + std::to_string(o.left) + "," + std::to_string(o.top) + ")-(" +
               std::to_string(o.right) + "," + std::to_string(o.bottom) + ")";
    };
    seen += "; main window at " + rectText(rectOf(main_));
    // A box of the program over the button hides its looks from the screen.
    for (HWND box : dialogs())
        seen += "; a box \"" + windowText(box) + "\" at " + rectText(rectOf(box));
    return seen;
}

void Kaeru::endProcess() {
    // The handles are null after the first call, which makes a second one harmless.
    if (!process_) return;
    if (running()) TerminateProcess(process_, 99);
    // TerminateProcess only starts the end; the wait lets it finish before the handles are closed.
    WaitForSingleObject(process_, 10000);
    CloseHandle(process_);
    CloseHandle(thread_);
    process_ = thread_ = nullptr;
}

// The handles stay open, so running and waitForExit still work afterwards and the exit status can
// be read as 9.
void Kaeru::kill() {
    TerminateProcess(process_, 9);
    WaitForSingleObject(process_, 10000);
}

bool Kaeru::restart() {
    if (running()) {
        // The program is first asked to close as its system menu would do it. endProcess then ends
        // it by force if it is still running after the wait. The folder stays, so the new process
        // finds the files the old one left.
        PostMessageW(main_, WM_SYSCOMMAND, SC_CLOSE, 0);
        waitForExit(nullptr);
    }
    endProcess();
    settle(inputGap);
    ready_ = launch();
    return ready_;
}

Kaeru::~Kaeru() {
    // Windows does not delete the file of a running program, so the process must end before the
    // folder is removed.
    endProcess();
    settle(inputGap);
    folder_.reset();
}

bool Kaeru::running() const {
    // A process handle is signalled once the process has ended; with a timeout of 0 this asks and
    // returns at once.
    return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

bool Kaeru::waitForExit(DWORD* status, DWORD timeoutMs) {
    // On a timeout `status` is left as it was.
    if (!waitUntil([&] { return !running(); }, timeoutMs)) return false;
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    if (status) *status = code;
    return true;
}

HANDLE startAgain(const std::string& folder, const std::string& arguments) {
    const std::wstring exe = wideFromUtf8(folder + "\\kaeru.exe");
    std::wstring line = L"\"" + exe + L"\" " + wideFromUtf8(arguments);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        wideFromUtf8(folder).c_str(), &si, &pi))
        return nullptr;
    // The process handle goes to the caller, who has to close it; the thread handle is not needed.
    CloseHandle(pi.hThread);
    return pi.hProcess;
}

} // namespace e2e
