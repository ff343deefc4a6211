#include "win/ui/one_copy.h"

#include "core/engine/arrivals.h"
#include "core/engine/file_system.h"
#include "win/engine/file_ops.h"
#include "win/runtime/held_close.h"
#include "win/runtime/scoped_win.h"

#include <cstdio>
#include <utility>

namespace kaeru::win {

namespace {

// What the copy that holds the folder shares with later ones.
struct Holder {
    volatile LONG64 window; // its main window; 0 until it takes messages
    volatile LONG process;  // its process id
};

// Tells a hand-over apart from any other WM_COPYDATA: "KAER".
constexpr ULONG_PTR handOverTag = 0x4B414552;

// How long a later copy waits for the holder's window while that copy is
// still starting, and for the holder to take the message.
constexpr DWORD windowWaitMs = 10000;
constexpr UINT sendWaitMs = 10000;

// The shared record as this copy holds it: the named mapping, kept open for
// the rest of the run so that later copies find it, and this copy's view of
// it.
class SharedHolder {
  public:
    // False when the record cannot be had; `another` tells whether an earlier
    // copy made it.
    bool open(const std::wstring& name, bool& another) {
        ScopedMapping mapping(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                                 sizeof(Holder), name.c_str()));
        if (!mapping) return false;
        another = GetLastError() == ERROR_ALREADY_EXISTS;
        ScopedView view(MapViewOfFile(mapping.get(), FILE_MAP_ALL_ACCESS, 0, 0, sizeof(Holder)));
        if (!view) return false;
        mapping_ = std::move(mapping);
        view_ = std::move(view);
        return true;
    }
    Holder* get() const { return static_cast<Holder*>(view_.get()); }

  private:
    ScopedMapping mapping_;
    ScopedView view_;
};

SharedHolder shared;

// The name of the shared record: the program folder's volume serial and file
// index, the same for every spelling of the folder.
bool holderName(const std::string& programFolder, std::wstring& name) {
    EntryId id;
    if (!identify(programFolder, id)) return false;
    wchar_t text[64];
    std::swprintf(text, 64, L"Local\\kaeru.%08lx.%016llx", static_cast<unsigned long>(id.volume),
                  static_cast<unsigned long long>(id.index));
    name = text;
    return true;
}

// The hand-over: the count of refused names, when this copy started (four
// characters of 16 bits, the lowest first), then each path ended by a NUL.
constexpr std::size_t startChars = 4;

std::wstring handOverText(const std::vector<std::wstring>& paths, std::size_t refused) {
    std::wstring text(1, static_cast<wchar_t>(refused > 0xFFFF ? 0xFFFF : refused));
    const auto started = static_cast<unsigned long long>(thisCopyStartedMs());
    for (std::size_t k = 0; k < startChars; ++k)
        text.push_back(static_cast<wchar_t>((started >> (16 * k)) & 0xFFFF));
    for (const std::wstring& path : paths)
        text += path + L'\0';
    return text;
}

// A copy that is ending refuses a hand-over: its window would never show the
// paths. The copy that sent them waits, a while at most, for that one to end
// (a close waits for the run's report, which no other copy may disturb) and
// then runs on its own.
void waitForEndingHolder() {
    const HANDLE process =
        OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(shared.get()->process));
    if (!process) return;
    WaitForSingleObject(process, windowWaitMs);
    CloseHandle(process);
}

// This copy holds the folder from now on: later copies wait for its window.
void holdFolder() {
    shared.get()->process = static_cast<LONG>(GetCurrentProcessId());
    InterlockedExchange64(&shared.get()->window, 0);
}

long long millisecondsOf(const FILETIME& time) {
    const unsigned long long ticks =
        (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return static_cast<long long>(ticks / 10000); // 100-nanosecond ticks
}

HWND waitForHolderWindow() {
    for (DWORD waited = 0; waited < windowWaitMs; waited += 20) {
        const HWND window = reinterpret_cast<HWND>(static_cast<INT_PTR>(shared.get()->window));
        if (window && IsWindow(window)) return window;
        Sleep(20);
    }
    return nullptr;
}

enum class HandOver { taken, refused, unanswered };

HandOver handOver(const std::vector<std::wstring>& paths, std::size_t refused) {
    const HWND window = waitForHolderWindow();
    if (!window) return HandOver::unanswered;
    // The holder may take the foreground: the user started this copy.
    AllowSetForegroundWindow(static_cast<DWORD>(shared.get()->process));
    const std::wstring text = handOverText(paths, refused);
    COPYDATASTRUCT data{};
    data.dwData = handOverTag;
    data.cbData = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    data.lpData = const_cast<wchar_t*>(text.data());
    DWORD_PTR taken = 0;
    if (SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL,
                            sendWaitMs, &taken) == 0)
        return HandOver::unanswered;
    return taken == TRUE ? HandOver::taken : HandOver::refused;
}

} // namespace

bool claimProgramFolder(const std::string& programFolder, const std::vector<std::wstring>& paths,
                        std::size_t refused) {
    std::wstring name;
    if (!holderName(programFolder, name)) return true;
    bool another = false;
    if (!shared.open(name, another)) return true;
    if (!another) {
        holdFolder();
        return true;
    }
    // A holder that never shows its window, or does not take the paths, has
    // ended or hangs: this copy then runs on its own.
    switch (handOver(paths, refused)) {
    case HandOver::taken:
        return false;
    case HandOver::refused:
        waitForEndingHolder();
        holdFolder();
        return true;
    default:
        return true;
    }
}

long long thisCopyStartedMs() {
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
    return millisecondsOf(created);
}

long long systemClockMs() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return millisecondsOf(now);
}

void publishMainWindow(HWND mainWindow) {
    Holder* holder = shared.get();
    if (!holder) return;
    holder->process = static_cast<LONG>(GetCurrentProcessId());
    InterlockedExchange64(&holder->window,
                          static_cast<LONG64>(reinterpret_cast<INT_PTR>(mainWindow)));
}

bool noteHandOver(AppState& state, const COPYDATASTRUCT& data) {
    const std::size_t header = 1 + startChars;
    if (data.dwData != handOverTag || data.cbData < header * sizeof(wchar_t) || !data.lpData)
        return false;
    // A close waits for the run under way; the program then ends.
    if (closeRequestedDuringRun(state.closeWait)) return false;
    const wchar_t* text = static_cast<const wchar_t*>(data.lpData);
    const std::size_t length = data.cbData / sizeof(wchar_t);
    unsigned long long started = 0;
    for (std::size_t k = 0; k < startChars; ++k)
        started |= static_cast<unsigned long long>(static_cast<unsigned short>(text[1 + k]))
                   << (16 * k);
    std::vector<std::wstring> paths;
    std::size_t start = header;
    for (std::size_t i = header; i < length; ++i) {
        if (text[i] != L'\0') continue;
        if (i > start) paths.emplace_back(text + start, i - start);
        start = i + 1;
    }
    // One that names nothing only brings the window to the front.
    if (!paths.empty() || text[0] != 0)
        noteArrival(state, std::move(paths), text[0], static_cast<long long>(started),
                    systemClockMs());
    state.handedOver = true;
    return true;
}

void bringToFront(HWND window) {
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
}

} // namespace kaeru::win
