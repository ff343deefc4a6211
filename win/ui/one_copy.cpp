#include "win/ui/one_copy.h"

#include "core/intake/arrivals.h"
#include "core/files/file_system.h"
#include "core/intake/hand_over.h"
#include "win/engine/file_ops.h"
#include "win/runtime/held_close.h"
#include "win/runtime/scoped_win.h"
#include "win/runtime/wide_text.h"

#include <cstdio>
#include <utility>

namespace kaeru::win {

namespace {

// What the copy that holds the folder shares with later ones.
struct Holder {
    volatile LONG64 window; // its main window; 0 until it takes messages
    volatile LONG process;  // its process id
};

// How long a later copy waits for the holder's window while that copy is
// still starting, and for the holder to take the message.
constexpr DWORD windowWaitMs = 10000;
constexpr UINT sendWaitMs = 10000;

Holder* holderOf(const FolderClaim& claim) {
    return static_cast<Holder*>(claim.view.get());
}

// False when the record cannot be had; `another` tells whether an earlier
// copy made it.
bool openRecord(FolderClaim& claim, const std::wstring& name, bool& another) {
    ScopedMapping mapping(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                             sizeof(Holder), name.c_str()));
    if (!mapping) return false;
    another = GetLastError() == ERROR_ALREADY_EXISTS;
    ScopedView view(MapViewOfFile(mapping.get(), FILE_MAP_ALL_ACCESS, 0, 0, sizeof(Holder)));
    if (!view) return false;
    claim.mapping = std::move(mapping);
    claim.view = std::move(view);
    return true;
}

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

// The process id of the copy that holds the folder, as the record tells it.
LONG holderId(Holder& holder) {
    return InterlockedCompareExchange(&holder.process, 0, 0);
}

// The process `id`, to wait on; null once it has ended.
HANDLE openHolder(LONG id) {
    return OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
}

// A copy that is ending refuses a hand-over: its window would never show the
// paths. The copy that sent them waits for that one to end, however long
// its question or its run stays (a close waits for the run's report, and no
// other copy may write the journal meanwhile), and then runs on its own.
void waitForEndingHolder(LONG id) {
    const ScopedProcess process(openHolder(id));
    if (process) WaitForSingleObject(process.get(), INFINITE);
}

// True while the process `id` runs.
bool holderRuns(LONG id) {
    const ScopedProcess process(openHolder(id));
    return process && WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT;
}

// This copy holds the folder from now on: later copies wait for its window.
void holdFolder(Holder& holder) {
    holder.process = static_cast<LONG>(GetCurrentProcessId());
    InterlockedExchange64(&holder.window, 0);
}

// The same after the holder `ended`, unless another copy that waited for it
// took the folder first: several copies may wait for one that is ending, and
// only one of them may follow it.
bool takeFolderFrom(Holder& holder, LONG ended) {
    const LONG self = static_cast<LONG>(GetCurrentProcessId());
    if (InterlockedCompareExchange(&holder.process, self, ended) != ended) return false;
    InterlockedExchange64(&holder.window, 0);
    return true;
}

long long millisecondsOf(const FILETIME& time) {
    const unsigned long long ticks =
        (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return static_cast<long long>(ticks / 10000); // 100-nanosecond ticks
}

HWND waitForHolderWindow(const Holder& holder) {
    for (DWORD waited = 0; waited < windowWaitMs; waited += 20) {
        const HWND window = reinterpret_cast<HWND>(static_cast<INT_PTR>(holder.window));
        if (window && IsWindow(window)) return window;
        Sleep(20);
    }
    return nullptr;
}

enum class HandOver { taken, refused, unanswered };

HandOver handOver(const Holder& holder, const std::vector<std::wstring>& paths,
                  std::size_t refused) {
    const HWND window = waitForHolderWindow(holder);
    if (!window) return HandOver::unanswered;
    // The holder may take the foreground: the user started this copy.
    AllowSetForegroundWindow(static_cast<DWORD>(holder.process));
    std::vector<std::u16string> units;
    for (const std::wstring& path : paths)
        units.push_back(utf16From(path));
    const std::u16string text = encodeHandOver(units, refused, thisCopyStartedMs());
    COPYDATASTRUCT data{};
    data.dwData = handOverTag;
    data.cbData = static_cast<DWORD>(text.size() * sizeof(char16_t));
    data.lpData = const_cast<char16_t*>(text.data());
    DWORD_PTR taken = 0;
    if (SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL,
                            sendWaitMs, &taken) == 0)
        return HandOver::unanswered;
    return taken == TRUE ? HandOver::taken : HandOver::refused;
}

} // namespace

bool claimProgramFolder(FolderClaim& claim, const std::string& programFolder,
                        const std::vector<std::wstring>& paths, std::size_t refused) {
    std::wstring name;
    if (!holderName(programFolder, name)) return true;
    bool another = false;
    if (!openRecord(claim, name, another)) return true;
    Holder& holder = *holderOf(claim);
    if (!another) {
        holdFolder(holder);
        return true;
    }
    // One program folder has one running copy: while the holder runs and
    // neither takes the paths nor refuses them (still starting, or busy),
    // this copy asks again; once it has ended, this copy runs on its own, or
    // hands its paths to the copy that followed it first.
    for (;;) {
        const LONG id = holderId(holder);
        switch (handOver(holder, paths, refused)) {
        case HandOver::taken:
            return false;
        case HandOver::refused:
            waitForEndingHolder(id);
            if (takeFolderFrom(holder, id)) return true;
            break;
        case HandOver::unanswered:
            if (!holderRuns(id) && takeFolderFrom(holder, id)) return true;
            break;
        }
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

void publishMainWindow(const FolderClaim& claim, HWND mainWindow) {
    Holder* holder = holderOf(claim);
    if (!holder) return;
    holder->process = static_cast<LONG>(GetCurrentProcessId());
    InterlockedExchange64(&holder->window,
                          static_cast<LONG64>(reinterpret_cast<INT_PTR>(mainWindow)));
}

bool noteHandOver(AppState& state, const COPYDATASTRUCT& data) {
    kaeru::HandOver handOver;
    if (!decodeHandOver(data.dwData, data.lpData, data.cbData, handOver)) return false;
    // A close waits for the run under way; the program then ends.
    if (closeRequestedDuringRun(state.closeWait)) return false;
    // One that names nothing only brings the window to the front.
    if (!handOver.paths.empty() || handOver.refused != 0) {
        std::vector<std::wstring> paths;
        for (const std::u16string& path : handOver.paths)
            paths.push_back(wideFrom(path));
        noteArrival(state.intake, std::move(paths), handOver.refused, handOver.startedMs,
                    systemClockMs());
    }
    state.intake.handedOver = true;
    return true;
}

void bringToFront(HWND window) {
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
}

} // namespace kaeru::win
