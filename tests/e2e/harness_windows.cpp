// Waiting while the driver's own messages are served, reading the windows
// of any process, and a window of the driver standing for another program.

#include "tests/e2e/harness_internal.h"

#include <cstdint>
#include <cstdlib>

namespace e2e {

namespace {

// The id stays 0 for a window that is already gone, so such a window matches no program's process
// id.
DWORD processOf(HWND hwnd) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    return pid;
}

} // namespace

// Never blocks: it returns once the queue is empty. The driver's own windows live on this thread,
// so they paint and answer other programs only while something pumps.
void pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// A plain SendMessage to a stuck program would hang the driver, so this gives up after 5 seconds,
// or sooner if the window counts as hung. The result is 0 both for a failure and for a true reply
// of 0; `ok` tells them apart.
LRESULT sendTimed(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool* ok) {
    DWORD_PTR result = 0;
    const bool answered =
        SendMessageTimeoutW(hwnd, message, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &result) != 0;
    if (ok) *ok = answered;
    return static_cast<LRESULT>(result);
}

// Hidden windows are included. The callback cannot capture, so the search travels through LPARAM;
// EnumWindows returns only after the last callback, which keeps the local struct valid.
std::vector<HWND> topLevels(DWORD pid, const std::string& className) {
    struct Search {
        DWORD pid;
        const std::string* cls;
        std::vector<HWND> found;
    } search{pid, &className, {}};
    EnumWindows(
        [](HWND hwnd, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lp);
            if (processOf(hwnd) == s->pid && classOf(hwnd) == *s->cls) s->found.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The condition is tested after pumping and before the clock, so it runs at least once even with a
// timeout of 0, and one that comes true during the last sleep still counts. It is called about
// every 5 ms, so it must bear repetition.
bool waitUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;) {
        pump();
        if (done()) return true;
        if (GetTickCount64() >= end) return false;
        Sleep(5);
    }
}

void settle(DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    do {
        pump();
        Sleep(2);
    } while (GetTickCount64() < end);
}

// Sends the messages itself because GetWindowTextW does not fetch the text of a control in another
// process. A window that does not answer gives "<no answer>", which keeps it apart from one with
// empty text.
std::string windowText(HWND hwnd) {
    bool ok = false;
    const LRESULT length = sendTimed(hwnd, WM_GETTEXTLENGTH, 0, 0, &ok);
    if (!ok) return "<no answer>";
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT got =
        sendTimed(hwnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()), &ok);
    if (!ok) return "<no answer>";
    // The announced length may exceed the real one, so the buffer is cut to what was copied, which
    // also drops the terminator.
    buffer.resize(static_cast<std::size_t>(std::max<LRESULT>(got, 0)));
    return utf8FromWide(buffer);
}

// True means that the window answered in time, not that it accepted the text.
bool setWindowText(HWND hwnd, const std::string& text) {
    const std::wstring wide = wideFromUtf8(text);
    bool ok = false;
    sendTimed(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()), &ok);
    return ok;
}

std::string classOf(HWND hwnd) {
    char name[256] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

// A window that is gone gives an all-zero rectangle, and centreOf then gives the screen's origin.
RECT rectOf(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

POINT centreOf(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT centreOf(HWND hwnd) {
    return centreOf(rectOf(hwnd));
}

// Measured between the outer corners, so the parent's frame and caption are part of the offset.
POINT offsetIn(HWND child, HWND parent) {
    const RECT c = rectOf(child), p = rectOf(parent);
    return POINT{c.left - p.left, c.top - p.top};
}

SIZE sizeOf(HWND hwnd) {
    const RECT r = rectOf(hwnd);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// Searches all levels below the parent. A negative id or an empty class name matches everything.
std::vector<HWND> descendants(HWND parent, int id, const std::string& className) {
    struct Search {
        int id;
        const std::string* cls;
        std::vector<HWND> found;
    } search{id, &className, {}};
    EnumChildWindows(
        parent,
        [](HWND hwnd, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lp);
            // The mask lets a control created with id -1 be found as 65535, the id Box::text looks
            // for.
            if ((s->id < 0 || (GetDlgCtrlID(hwnd) & 0xFFFF) == s->id) &&
                (s->cls->empty() || classOf(hwnd) == *s->cls))
                s->found.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Gives -1 when the button does not answer, which no real check state uses.
int checkState(HWND button) {
    bool ok = false;
    const LRESULT state = sendTimed(button, BM_GETCHECK, 0, 0, &ok);
    return ok ? static_cast<int>(state) : -1;
}

namespace {

// The X window of a window's top level (Wine keeps it in a property); 0 for
// none.
std::uintptr_t xWindowOf(HWND hwnd) {
    return reinterpret_cast<std::uintptr_t>(
        GetPropA(GetAncestor(hwnd, GA_ROOT), "__wine_x11_whole_window"));
}

} // namespace

// Tells whether a click on the target can be trusted to keep its focus. Without an X window, or
// without physical input, there is nothing to wait for and the answer is true. A failed xdotool
// call gives false, so a polling caller simply asks again.
bool focusSettledFor(HWND target) {
    const std::uintptr_t own = xWindowOf(target);
    if (!own || !physicalInputAvailable()) return true;
    std::string said;
    if (!runShell("/usr/bin/xdotool getwindowfocus", &said)) return false;
    const std::uintptr_t focus = std::strtoull(said.c_str(), nullptr, 10);
    if (focus == own) return true;
    // Another window in front, with the window manager's focus: a click on
    // the target activates it, and the focus that follows finds it active.
    const HWND foreground = GetForegroundWindow();
    // The roots must differ: if the target's own top level is in front while the X focus is
    // elsewhere, that focus is still to arrive.
    return foreground && GetAncestor(foreground, GA_ROOT) != GetAncestor(target, GA_ROOT) &&
           focus == xWindowOf(foreground);
}

// Returns false without clicking if no visible button has the id. A dialog that is merely hidden
// afterwards counts as closed.
bool clickToClose(HWND dialog, int buttonId) {
    HWND button = nullptr;
    for (HWND b : descendants(dialog, buttonId, "Button"))
        if (IsWindowVisible(b)) button = b;
    if (!button) return false;
    // The click can reach the button once it takes input, it is the window
    // under its own centre (a dialog just shown may still be moved into
    // place), and no focus of the window manager is on its way. A window
    // manager that keeps its focus elsewhere for good is given a while.
    POINT at{};
    // The result is ignored on purpose: after a quarter of `patience` the click is tried anyway,
    // at the centre measured in the last pass.
    waitUntil(
        [&] {
            at = centreOf(button);
            return IsWindowEnabled(button) && WindowFromPoint(at) == button &&
                   focusSettledFor(dialog);
        },
        patience / 4);
    click(at);
    return waitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); });
}

namespace {

LRESULT CALLBACK otherProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) {
        RECT r;
        GetClientRect(hwnd, &r);
        const auto c = static_cast<Colour>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        // Colour holds red in its high byte and COLORREF in its low one, so 0x112233 is taken
        // apart and passed as RGB(0x11, 0x22, 0x33).
        HBRUSH brush = CreateSolidBrush(RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
        FillRect(reinterpret_cast<HDC>(wParam), &r, brush);
        DeleteObject(brush);
        // Nonzero tells the system that the background is done.
        return 1;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The static initialiser registers the class once, at the first window; later windows reuse the
// name.
const wchar_t* otherClass() {
    static const wchar_t* name = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = otherProcedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.lpszClassName = L"KaeruE2eOtherProgram";
        RegisterClassW(&wc);
        return wc.lpszClassName;
    }();
    return name;
}

} // namespace

OtherWindow::OtherWindow(const RECT& area, bool topmost, Colour colour) : colour_(colour) {
    hwnd_ = CreateWindowExW(WS_EX_APPWINDOW | (topmost ? WS_EX_TOPMOST : 0), otherClass(),
                            L"another program", WS_POPUP, area.left, area.top,
                            area.right - area.left, area.bottom - area.top, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    // Stored before the window is shown, because the first erase already reads its colour from
    // here.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
    // Shown without activation, so the program under test keeps the foreground until activate() is
    // called.
    ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
    UpdateWindow(hwnd_);
    const POINT c = centreOf(area);
    // Waits for the screen itself, since a window can exist before its pixels arrive. A timeout is
    // not reported.
    waitUntil([&] { return Picture::screen(RECT{c.x, c.y, c.x + 1, c.y + 1}).at(0, 0) == colour; });
}

OtherWindow::~OtherWindow() {
    DestroyWindow(hwnd_);
    settle(inputGap);
}

// A real click comes first, as a user would do it, and SetForegroundWindow is the fallback. Each
// gets half of `patience`, so a failure takes about one full `patience`.
bool OtherWindow::activate() {
    click(centreOf(hwnd_));
    if (waitUntil([&] { return isForeground(); }, patience / 2)) return true;
    SetForegroundWindow(hwnd_);
    return waitUntil([&] { return isForeground(); }, patience / 2);
}

} // namespace e2e
