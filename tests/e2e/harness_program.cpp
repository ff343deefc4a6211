// A running copy of kaeru.exe: starting it, finding its windows, its boxes
// and dialogs, the looks of its strip and close button, its memory; the
// fixture of the suites and a request typed into the fields.

#include "tests/e2e/harness_internal.h"

#include <psapi.h>

#include <stdexcept>

namespace e2e {

namespace {

// Runs a copy of the program in a temporary folder and watches it from outside, through window
// handles, injected input, screen pixels and process memory. The Kaeru constructor launches the
// copy and polls findWindows and closeLook until the program is up. The handles findWindows stores
// are the basis for the clicks, the look comparisons and the foreground test, so it has to succeed
// first. Message boxes and file dialogs are found by polling dialogs() and told apart by their
// child controls. KaeruTest owns one copy at a time, and requestChange takes it through a whole
// request.
const char programClass[] = "Tavlo:WindowClass";

// The job ends every program the driver started when the driver itself ends,
// however it ends.
HANDLE startedProgramsJob() {
    // Made on first use and kept for the life of the driver. No code here closes the handle: the
    // system does so when the driver ends, and that sets off the kill-on-close limit.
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

// Resolves ".." segments by text alone, without checking that the file exists. When the call
// fails, the path comes back as it was given.
std::string fullPath(const std::string& path) {
    wchar_t buffer[MAX_PATH * 2];
    const DWORD n = GetFullPathNameW(wideFromUtf8(path).c_str(), MAX_PATH * 2, buffer, nullptr);
    return n ? utf8FromWide(std::wstring(buffer, n)) : path;
}

// The environment variable wins and is used as it stands. Otherwise the path is taken from the
// driver's own place: a driver in C:\b\tests\e2e gives C:\b\app\kaeru.exe.
std::string programFile() {
    const std::string given = environment("KAERU_E2E_EXE");
    if (!given.empty()) return given;
    return fullPath(driverFolder() + "\\..\\..\\app\\kaeru.exe");
}

} // namespace

const char* nameOf(CloseLook look) {
    switch (look) {
    case CloseLook::normal:
        return "normal";
    case CloseLook::hover:
        return "hover";
    case CloseLook::pressed:
        return "pressed";
    case CloseLook::inactive:
        return "inactive";
    default:
        return "none of the four looks";
    }
}

const char* nameOf(StripLook look) {
    switch (look) {
    case StripLook::active:
        return "active";
    case StripLook::inactive:
        return "inactive";
    default:
        return "neither look";
    }
}

std::string Box::text() const {
    // Ids are compared as 16 bits, so a static created with id -1 is found as 0xFFFF.
    auto statics = descendants(hwnd_, 0xFFFF, "Static");
    return statics.empty() ? std::string("<no text>") : windowText(statics.front());
}

std::string Box::caption() const {
    return windowText(hwnd_);
}

bool Box::hasButton(int id) const {
    for (HWND b : descendants(hwnd_, id, "Button"))
        if (IsWindowVisible(b)) return true;
    return false;
}

// False at once when no visible button has the id, and false after the wait when the box stays up.
// Destroyed and merely hidden boxes both count as gone.
bool Box::answer(int id) {
    for (HWND b : descendants(hwnd_, id, "Button")) {
        if (!IsWindowVisible(b)) continue;
        click(centreOf(b));
        return waitUntil([&] { return !IsWindow(hwnd_) || !IsWindowVisible(hwnd_); });
    }
    return false;
}

void Box::moveTo(POINT topLeft) {
    // The zero width and height are ignored because of SWP_NOSIZE; the other flags leave stacking
    // order and activation alone.
    SetWindowPos(hwnd_, nullptr, topLeft.x, topLeft.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    settle(inputGap);
}

HWND FileDialog::nameField() const {
    // The class is asked for along with the id, so a control of another class with the same id is
    // not taken for the field.
    auto edits = descendants(hwnd_, 1148, "Edit");
    return edits.empty() ? nullptr : edits.front();
}

std::string FileDialog::fileTypes() const {
    auto lists = descendants(hwnd_, 1136);
    return lists.empty() ? std::string("<no file-type list>") : windowText(lists.front());
}

void FileDialog::typeName(const std::string& text) {
    click(centreOf(nameField()));
    // Home and then Shift+End select the whole text wherever the click left the caret, so Delete
    // empties the field before typing.
    pressKey(VK_HOME);
    pressKeys({VK_SHIFT, VK_END});
    pressKey(VK_DELETE);
    typeText(text);
}

bool FileDialog::press(int id) {
    for (HWND b : descendants(hwnd_, id, "Button")) {
        if (!IsWindowVisible(b)) continue;
        click(centreOf(b));
        return waitUntil([&] { return !IsWindow(hwnd_) || !IsWindowVisible(hwnd_); });
    }
    return false;
}

bool FileDialog::open() {
    return press(idOk);
}

bool FileDialog::cancel() {
    return press(idCancel);
}

// Throws when the copy or the launch fails, both before there is a process to end. A program that
// starts but never shows itself does not throw; it leaves ready_ false. The initialiser of
// programFolder_ reads folder_, so folder_ must stay declared first.
Kaeru::Kaeru(const std::string& commandLine, const std::string& folderName)
    : folder_(std::make_unique<TempFolder>("program")),
      programFolder_(folderName.empty() ? folder_->path() : folder_->folder(folderName)) {
    const std::string exe = programFolder_ + "\\kaeru.exe";
    if (!CopyFileW(wideFromUtf8(programFile()).c_str(), wideFromUtf8(exe).c_str(), FALSE))
        throw std::runtime_error("cannot copy " + programFile());
    // The quotes keep a folder name with spaces in one argument. CreateProcessW may write into its
    // command line, hence a string of our own and not a constant.
    std::wstring line = L"\"" + wideFromUtf8(exe) + L"\"";
    if (!commandLine.empty()) line += L" " + wideFromUtf8(commandLine);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(wideFromUtf8(exe).c_str(), line.data(), nullptr, nullptr, FALSE,
                        CREATE_SUSPENDED, nullptr, wideFromUtf8(programFolder_).c_str(), &si, &pi))
        throw std::runtime_error("cannot start " + exe);
    process_ = pi.hProcess;
    thread_ = pi.hThread;
    pid_ = pi.dwProcessId;
    // Done while the first thread is still suspended, so the program cannot run, or start anything
    // itself, outside the job.
    AssignProcessToJobObject(startedProgramsJob(), process_);
    ResumeThread(thread_);
    // Up once the main loop has drawn the close button.
    ready_ = waitUntil([&] { return findWindows() && closeLook() != CloseLook::none; }, 20000);
}

Kaeru::~Kaeru() {
    if (process_) {
        if (running()) TerminateProcess(process_, 99);
        // TerminateProcess returns before the process is gone, and a running exe cannot be
        // deleted. The folder is therefore removed only after this wait.
        WaitForSingleObject(process_, 10000);
        CloseHandle(process_);
        CloseHandle(thread_);
    }
    settle(inputGap);
    folder_.reset();
}

bool Kaeru::findWindows() {
    // Cleared first, so a failed search cannot leave handles from an earlier one.
    main_ = strip_ = close_ = panel_ = nullptr;
    for (HWND h : topLevels(pid_, programClass))
        if (IsWindowVisible(h)) main_ = h;
    if (!main_) return false;
    // The strip holds the close button; the panel holds the controls.
    for (HWND h : descendants(main_, -1, programClass)) {
        // The enumeration goes through all levels, so the close button inside the strip turns up
        // here too and has to be skipped. Of the direct children, the one with a nested window of
        // the class is the strip, and one holding control 104 (100 + sameFolderBox) is the panel.
        if (GetAncestor(h, GA_PARENT) != main_) continue;
        if (!descendants(h, -1, programClass).empty())
            strip_ = h;
        else if (GetDlgItem(h, 100 + sameFolderBox))
            panel_ = h;
    }
    if (strip_) {
        auto inside = descendants(strip_, -1, programClass);
        if (!inside.empty()) close_ = inside.front();
    }
    return strip_ && close_ && panel_ && IsWindowVisible(panel_);
}

HWND Kaeru::control(int index) const {
    // For example, pathField (1) has id 101 and changeButton (3) has id 103.
    return GetDlgItem(panel_, 100 + index);
}

bool Kaeru::ownsForeground() const {
    const HWND fg = GetForegroundWindow();
    // There can be no foreground window for a moment while activation changes. Without the null
    // test that would match a handle not yet found.
    return fg && (fg == main_ || fg == strip_ || fg == close_ || fg == panel_);
}

std::vector<HWND> Kaeru::topLevelWindows() const {
    return topLevels(pid_, programClass);
}

POINT Kaeru::onPanel(int x, int y) const {
    const RECT r = rectOf(panel_);
    return POINT{r.left + x, r.top + y};
}

POINT Kaeru::onStrip(int x, int y) const {
    const RECT r = rectOf(strip_);
    return POINT{r.left + x, r.top + y};
}

void Kaeru::typeInto(int field, const std::string& text) {
    clickControl(field);
    pressKey(VK_HOME);
    pressKeys({VK_SHIFT, VK_END});
    pressKey(VK_DELETE);
    typeText(text);
}

void Kaeru::activate() {
    click(onPanel(274, 47));
    waitUntil([&] { return ownsForeground(); }, 2000);
}

bool Kaeru::running() const {
    // A wait of zero only asks for the state: a process handle is signalled once the process has
    // ended, so a timeout means it still runs.
    return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

bool Kaeru::waitForExit(DWORD* status, DWORD timeoutMs) {
    // On a timeout `status` is left untouched. The exit code is read only after the end, when it
    // is final.
    if (!waitUntil([&] { return !running(); }, timeoutMs)) return false;
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    if (status) *status = code;
    return true;
}

std::vector<HWND> Kaeru::dialogs() const {
    std::vector<HWND> shown;
    for (HWND h : topLevels(pid_, "#32770"))
        if (IsWindowVisible(h)) shown.push_back(h);
    return shown;
}

Box Kaeru::waitForBox(DWORD timeoutMs) const {
    HWND box = nullptr;
    waitUntil(
        [&] {
            // A message box has the text static and no control with id 1148, which marks a file
            // dialog. On a timeout the returned Box is null and tests false.
            for (HWND h : dialogs())
                if (!descendants(h, 0xFFFF, "Static").empty() && descendants(h, 1148).empty()) {
                    box = h;
                    return true;
                }
            return false;
        },
        timeoutMs);
    return Box(box);
}

FileDialog Kaeru::waitForFileDialog(DWORD timeoutMs) const {
    HWND dialog = nullptr;
    waitUntil(
        [&] {
            // A dialog whose name field does not exist yet is passed over and looked at again in
            // the next poll.
            for (HWND h : dialogs())
                if (!descendants(h, 1148, "Edit").empty()) {
                    dialog = h;
                    return true;
                }
            return false;
        },
        timeoutMs);
    return FileDialog(dialog);
}

CloseLook Kaeru::closeLook() const {
    const RECT r = closeRect();
    // A missing window gives an empty rectangle and so ends here as none.
    if (r.right - r.left != 12 || r.bottom - r.top != 12) return CloseLook::none;
    const Picture shown = Picture::screen(r);
    const CloseLook looks[] = {CloseLook::normal, CloseLook::hover, CloseLook::pressed,
                               CloseLook::inactive};
    // The four looks lie side by side in the skin from row 36, each 12 pixels wide, in the order
    // of `looks`: pressed, at index 2, starts at x = 24.
    for (int i = 0; i < 4; ++i)
        if (mismatches(shown, 0, 0, skin(), 12 * i, 36, 12, 12) == 0) return looks[i];
    return CloseLook::none;
}

bool Kaeru::waitForCloseLook(CloseLook look, DWORD timeoutMs) const {
    return waitUntil([&] { return closeLook() == look; }, timeoutMs);
}

StripLook Kaeru::stripLook(const std::string& title) const {
    const RECT r = rectOf(strip_);
    const Picture shown = Picture::screen(r);
    if (shown.width() != 280 || shown.height() != 17) return StripLook::none;
    const std::string text = title.empty() ? messageLine(text::programTitle) : title;
    for (StripLook look : {StripLook::active, StripLook::inactive}) {
        // The active strip starts at row 0 of the skin and the inactive one at row 18. The title
        // is drawn over the crop so that text and background are compared together.
        Picture expected = skin().crop(0, look == StripLook::active ? 0 : 18, 280, 17);
        expected.drawText(3, 3, text, programFont, 10, rgb(255, 255, 255));
        // Everything but the close button, which has looks of its own.
        if (mismatches(shown, 0, 0, expected, 0, 0, 265, 17) == 0 &&
            mismatches(shown, 277, 0, expected, 277, 0, 3, 17) == 0 &&
            mismatches(shown, 265, 0, expected, 265, 0, 12, 3) == 0 &&
            mismatches(shown, 265, 15, expected, 265, 15, 12, 2) == 0)
            return look;
    }
    return StripLook::none;
}

bool Kaeru::waitForStripLook(StripLook look, const std::string& title, DWORD timeoutMs) const {
    return waitUntil([&] { return stripLook(title) == look; }, timeoutMs);
}

std::size_t Kaeru::privateBytes() const {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    // The size tells the call that the extended structure is meant, although the pointer is passed
    // as the shorter type.
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process_, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                              sizeof counters))
        return 0;
    // Wine leaves PrivateUsage at 0 for other processes; PagefileUsage is the
    // same commit charge on Windows.
    return counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
}

// The stack grows downwards, so the bytes in use are the upper end minus the stack pointer. The
// upper end is read once, the stack pointer anew for each sample.
std::size_t Kaeru::stackInUse(int samples) const {
    // The stack's upper end is in the thread's environment block (NT_TIB.StackBase).
    struct BasicInformation {
        LONG exitStatus;
        PVOID environmentBlock;
        HANDLE processId, threadId;
        ULONG_PTR affinity;
        LONG priority, basePriority;
    } info{};
    using Query = LONG(WINAPI*)(HANDLE, int, PVOID, ULONG, PULONG);
    auto query = reinterpret_cast<Query>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationThread")));
    if (!query || query(thread_, 0, &info, sizeof info, nullptr) != 0) return 0;
    ULONG_PTR stackBase = 0;
    // StackBase is the second pointer in the block, hence the offset of one pointer. The address
    // belongs to the other process and cannot be dereferenced here.
    if (!ReadProcessMemory(process_, static_cast<char*>(info.environmentBlock) + sizeof(void*),
                           &stackBase, sizeof stackBase, nullptr))
        return 0;
    std::size_t least = 0;
    for (int i = 0; i < samples; ++i) {
        if (i) Sleep(1);
        if (SuspendThread(thread_) == static_cast<DWORD>(-1)) return 0;
        alignas(16) CONTEXT context{};
        context.ContextFlags = CONTEXT_CONTROL;
        const bool got = GetThreadContext(thread_, &context);
        // Resumed before the result is looked at, so no early return leaves the program stopped.
        ResumeThread(thread_);
        if (!got || context.Rsp > stackBase) return 0;
        const auto used = static_cast<std::size_t>(stackBase - context.Rsp);
        // The least reading drops calls that were deep only for a moment: 5000, 4200 and 4800 give
        // 4200. The first sample is always taken, since `least` starts at 0.
        if (i == 0 || used < least) least = used;
    }
    return least;
}

// ---------------------------------------------------------------- fixture

void KaeruTest::SetUp() {
    restInput();
}

void KaeruTest::TearDown() {
    restInput();
    app.reset();
}

Kaeru& KaeruTest::start(const std::string& commandLine, const std::string& folderName) {
    // Ends the earlier copy before the next one starts; the assignment alone would build the new
    // one while the old still ran.
    app.reset();
    app = std::make_unique<Kaeru>(commandLine, folderName);
    if (!app->started())
        throw std::runtime_error("kaeru did not come up: no window of its main loop on the screen");
    return *app;
}

void requestChange(Kaeru& k, const std::string& path, const std::string& ext) {
    k.typeInto(pathField, path);
    k.typeInto(extField, ext);
    // Reading the fields back catches lost keystrokes before the click. A failed ASSERT leaves
    // only this function, so the calling test goes on unless it checks for the failure.
    ASSERT_EQ(k.text(pathField), path);
    ASSERT_EQ(k.text(extField), ext);
    k.clickControl(changeButton);
    Box confirmation = k.waitForBox();
    ASSERT_TRUE(confirmation) << "no confirmation box";
    ASSERT_EQ(confirmation.text(), messageLine(text::confirmChange));
    ASSERT_TRUE(confirmation.answer(idYes));
}

} // namespace e2e
