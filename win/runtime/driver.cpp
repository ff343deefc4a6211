/*
 * Runs the program's side of the window system: one window class, the procedure that answers its
 * messages, timed waits, the modal boxes and the program's exit. initPlatform comes first, since
 * it registers the class that leads messages to windowProcedure. From then on messages are served
 * when pause or shortYield drains the queue, or while a modal box runs its own loop. The procedure
 * turns a window handle into a surface id and works on that surface; a press of the left button
 * goes on to the one handler kept in pressHandler.
 */
#include "core/app/command_line.h"
#include "win/runtime/platform.h"
#include "win/runtime/surfaces.h"

#include <commdlg.h>

namespace kaeru::win {

const char windowClassName[] = "Tavlo:WindowClass";

namespace {

std::function<void(int)> pressHandler;

// Each handler answers one message of the program's windows.
LRESULT onPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint run even for a window without a surface: they mark the area as
    // painted, and without them WM_PAINT would keep coming. Image and client coordinates are the
    // same, so the invalid rectangle serves as both source and target.
    HDC dc = BeginPaint(hwnd, &ps);
    const int id = surfaceIdOf(hwnd);
    if (id >= 0) {
        Surface& s = surface(id);
        BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
               ps.rcPaint.bottom - ps.rcPaint.top, s.image.dc(), ps.rcPaint.left, ps.rcPaint.top,
               SRCCOPY);
    }
    EndPaint(hwnd, &ps);
    return 0;
}

// A window cannot be sized larger than its backing image.
LRESULT onGetMinMaxInfo(HWND hwnd, MINMAXINFO* info) {
    const int id = surfaceIdOf(hwnd);
    if (id >= 0) {
        Surface& s = surface(id);
        info->ptMaxTrackSize = POINT{s.image.width(), s.image.height()};
        info->ptMaxSize = info->ptMaxTrackSize;
    }
    return 0;
}

LRESULT onCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    const int id = surfaceIdOf(hwnd);
    // lParam holds a window handle only when a control sent the message; for menus and
    // accelerators it is zero. The high word of wParam is the control's notification code.
    if (id >= 0 && lParam)
        updateBinding(surface(id), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
    return 0;
}

// Checkboxes and buttons sit on the white panel: give them its background.
LRESULT onControlColour(HDC dc) {
    // The background colour goes behind the caption's text, and the returned brush fills the rest
    // of the control. A stock brush must not be deleted, so nobody has to own it.
    SetBkColor(dc, RGB(255, 255, 255));
    return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
}

LRESULT onLeftButtonDown(HWND hwnd) {
    const int id = surfaceIdOf(hwnd);
    if (id >= 0 && pressHandler) pressHandler(id);
    return 0;
}

LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        return onPaint(hwnd);
    case WM_ERASEBKGND:
        // Nonzero says the background is done. The class has no background brush either, so
        // onPaint alone fills the window, which avoids a flash before each copy.
        return 1;
    case WM_GETMINMAXINFO:
        return onGetMinMaxInfo(hwnd, reinterpret_cast<MINMAXINFO*>(lParam));
    case WM_COMMAND:
        return onCommand(hwnd, wParam, lParam);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return onControlColour(reinterpret_cast<HDC>(wParam));
    case WM_LBUTTONDOWN:
        return onLeftButtonDown(hwnd);
    // A press on a child control goes to that control, and the parent hears of it only through
    // this message. The press handler therefore also runs for clicks on controls.
    case WM_PARENTNOTIFY:
        return LOWORD(wParam) == WM_LBUTTONDOWN ? onLeftButtonDown(hwnd) : 0;
    case WM_CLOSE:
        endProgram(0); // a close request of the window system ends the program at once
    case WM_ENDSESSION:
        // wParam is zero when the end of the session was called off; the program then goes on.
        if (wParam) endProgram(0);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

void dispatchPending() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // WM_QUIT belongs to no window, so dispatching it would do nothing; its exit code ends the
        // program here.
        if (msg.message == WM_QUIT) endProgram(static_cast<int>(msg.wParam));
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

LONGLONG ticksPerMs() {
    static LONGLONG perMs = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        // Whole ticks, remainder dropped: 10,000,000 ticks a second give 10,000, and 3,579,545
        // give 3,579.
        return f.QuadPart / 1000;
    }();
    return perMs;
}

LONGLONG now() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart;
}

} // namespace

void initPlatform(HINSTANCE instance) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = windowProcedure;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(128));
    wc.hIconSm = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(128), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)); // IDC_ARROW
    wc.hbrBackground = nullptr;
    wc.lpszClassName = windowClassName;
    if (!RegisterClassExA(&wc)) errorStop("RegisterClassEx");
    // Relative file names are looked up from the program's folder from here on, wherever the
    // program was started.
    SetCurrentDirectoryA(programFolder().c_str());
}

std::string programFolder() {
    char buffer[MAX_PATH * 2] = {};
    const DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    std::string path(buffer, length);
    // The last backslash at a character boundary: a trail byte is never one.
    std::size_t cut = std::string::npos;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (IsDBCSLeadByte(static_cast<BYTE>(path[i]))) {
            ++i;
            continue;
        }
        if (path[i] == '\\') cut = i;
    }
    if (cut == std::string::npos) return path;
    std::string folder = path.substr(0, cut);
    // A bare "C:" would mean the current folder of that drive, so the root keeps its backslash:
    // "C:\a.exe" gives "C:\", while "C:\kit\a.exe" gives "C:\kit".
    if (folder.size() == 2 && folder[1] == ':') folder += '\\';
    return folder;
}

std::string commandLineText() {
    return commandLineArguments(GetCommandLineA());
}

void setPressHandler(std::function<void(int)> handler) {
    pressHandler = std::move(handler);
}

// Each unit is timed from its own start, after a first dispatch, so slow handlers lengthen the
// whole pause. With zero or fewer units nothing is dispatched.
void pause(int units) {
    for (int unit = 0; unit < units; ++unit) {
        dispatchPending();
        const LONGLONG start = now();
        const LONGLONG end = start + 10 * ticksPerMs();
        for (LONGLONG t = start; t < end; t = now()) {
            // Arriving input ends the wait early, so the time left is worked out again on each
            // turn. It is rounded down: with 0.4 ms left the wait is 0 and the loop polls, so the
            // wait itself does not overshoot the end.
            const DWORD wait = static_cast<DWORD>((end - t) / ticksPerMs());
            MsgWaitForMultipleObjectsEx(0, nullptr, wait, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
            dispatchPending();
        }
    }
}

void shortYield() {
    static LONGLONG lastEnd = 0;
    // A high-resolution timer sleeps for the rest of the millisecond without
    // holding the processor; where the system has none, the yield spins.
    // (CREATE_WAITABLE_TIMER_HIGH_RESOLUTION; older SDK headers lack the name.)
    constexpr DWORD highResolution = 0x00000002;
    static const HANDLE timer =
        CreateWaitableTimerExW(nullptr, nullptr, highResolution, TIMER_ALL_ACCESS);
    dispatchPending();
    // Zero or negative when the work since the last yield already took a millisecond; neither wait
    // below then runs.
    const LONGLONG left = ticksPerMs() - (now() - lastEnd);
    if (timer && left > 0) {
        LARGE_INTEGER due;
        // Negative means relative to now, and the division rounds up so that the timer does not
        // fire early: at 3,000 ticks per ms, 1 tick left is 3.33 units and becomes 4.
        due.QuadPart = -(left * 10000 + ticksPerMs() - 1) / ticksPerMs(); // 100 ns units, relative
        if (SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE))
            WaitForSingleObject(timer, INFINITE);
    }
    // This loop keeps the promised millisecond even when the timer is missing, could not be set or
    // woke too soon.
    while (now() - lastEnd < ticksPerMs())
        Sleep(0);
    lastEnd = now();
}

void endProgram(int status) {
    ExitProcess(static_cast<UINT>(status));
}

void errorStop(const std::string& what) {
    // "実行時エラー" (runtime error) in code page 932.
    const std::string title = "\x8e\xc0\x8d\x73\x8e\x9e\x83\x47\x83\x89\x81\x5b";
    MessageBoxA(nullptr, what.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
    ExitProcess(3);
}

int messageBox(const std::string& text, const std::string& caption, int style) {
    return MessageBoxA(surfaceWindow(currentSurface()), text.c_str(), caption.c_str(),
                       static_cast<UINT>(style));
}

bool openFileDialog(std::string& path) {
    // "すべてのファイル (*.*)" in code page 932, then its pattern.
    static const char filter[] = "\x82\xb7\x82\xd7\x82\xc4\x82\xcc\x83\x74\x83\x40\x83\x43\x83\x8b"
                                 " (*.*)\0*.*\0";
    char buffer[260] = {};
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = surfaceWindow(currentSurface());
    ofn.lpstrFilter = filter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = buffer;
    ofn.nMaxFile = sizeof buffer;
    ofn.Flags = OFN_HIDEREADONLY | OFN_CREATEPROMPT;
    // False covers both a cancel and a failure, such as a path too long for the buffer; the
    // caller's path is emptied, not kept. With OFN_CREATEPROMPT a true result may name a file that
    // does not exist yet.
    if (!GetOpenFileNameA(&ofn)) {
        path.clear();
        return false;
    }
    path = buffer;
    return true;
}

} // namespace kaeru::win
