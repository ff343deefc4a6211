// The window class of every surface and its procedure: one handler per
// message.

#include "win/runtime/held_close.h"
#include "win/runtime/platform.h"
#include "win/runtime/surfaces.h"
#include "win/runtime/wide_text.h"
#include "win/runtime/window_bindings.h"

namespace kaeru::win {

namespace {

LRESULT onPaint(HWND hwnd) {
    const PaintDc dc(hwnd);
    const int id = surfaceIdOf(hwnd);
    if (id >= 0) {
        Surface& s = surface(id);
        const RECT& r = dc.area();
        BitBlt(dc.get(), r.left, r.top, r.right - r.left, r.bottom - r.top, s.image.dc(), r.left,
               r.top, SRCCOPY);
    }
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
    if (id >= 0 && lParam)
        updateBinding(surface(id), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
    return 0;
}

// Checkboxes and buttons sit on the white panel: give them its background.
LRESULT onControlColour(HDC dc) {
    SetBkColor(dc, RGB(255, 255, 255));
    return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
}

// An activated window takes the keyboard focus by default. The program's
// surfaces are activated twice for one click on a control: at once by the
// click (the panel is a popup window of its own), and again when the window
// manager's focus for the main window arrives from the X server, at its own
// pace. Taking the focus then from the control that has it would cancel a
// button's press made meanwhile, so that its release clicks nothing, and send
// the keys typed into a field to the main window; while the focus is on one of
// the program's own windows, it stays there.
LRESULT onActivate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    const HWND focus = GetFocus();
    if (LOWORD(wParam) != WA_INACTIVE && focus &&
        GetAncestor(focus, GA_ROOT) == GetAncestor(hwnd, GA_ROOT))
        return 0;
    return DefWindowProcW(hwnd, WM_ACTIVATE, wParam, lParam);
}

// Where the window's close requests are held during a run; none before the
// windows are bound, when no run can be under way.
CloseWait* closeWaitOf(HWND hwnd) {
    const WindowBindings* bindings = bindingsOf(hwnd);
    return bindings ? bindings->closeWait : nullptr;
}

LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        return onPaint(hwnd);
    case WM_ERASEBKGND:
        return 1;
    case WM_GETMINMAXINFO:
        return onGetMinMaxInfo(hwnd, reinterpret_cast<MINMAXINFO*>(lParam));
    case WM_COMMAND:
        return onCommand(hwnd, wParam, lParam);
    case WM_SETFOCUS:
        giveFocusBack(hwnd);
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return onControlColour(reinterpret_cast<HDC>(wParam));
    case WM_CTLCOLOREDIT:
        return fieldColours(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
    case WM_ACTIVATE:
        return onActivate(hwnd, wParam, lParam);
    case WM_LBUTTONDOWN:
        return onLeftButtonDown(hwnd);
    case WM_PARENTNOTIFY:
        return LOWORD(wParam) == WM_LBUTTONDOWN ? onLeftButtonDown(hwnd) : 0;
    case WM_SYSCOMMAND:
        if (onSystemCommand(hwnd, wParam)) return 0;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_INITMENUPOPUP:
        onMenuOpening(hwnd, reinterpret_cast<HMENU>(wParam));
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_RBUTTONUP:
        return onRightButtonUp(hwnd, lParam);
    case WM_DROPFILES:
        return onDropFiles(hwnd, reinterpret_cast<HDROP>(wParam));
    case WM_COPYDATA:
        return onCopyData(hwnd, reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case WM_CLOSE:
        // A close request of the window system ends the program at once,
        // unless a run is under way: then it ends after the run's report.
        if (holdCloseForRun(closeWaitOf(hwnd))) return 0;
        endProgram(0);
    case WM_QUERYENDSESSION:
        return answerQueryEndSession(closeWaitOf(hwnd), hwnd);
    case WM_ENDSESSION:
        if (sessionEndMayEndNow(closeWaitOf(hwnd), wParam != 0)) endProgram(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

} // namespace

void initPlatform(HINSTANCE instance) {
    static const std::wstring className = wideOf(windowClassName);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = windowProcedure;
    // The windows' bindings (window_bindings.h).
    wc.cbClsExtra = sizeof(LONG_PTR);
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(128));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(128), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    wc.hbrBackground = nullptr;
    wc.lpszClassName = className.c_str();
    if (!RegisterClassExW(&wc)) errorStop("RegisterClassEx");
}

void enterProgramFolder() {
    SetCurrentDirectoryW(wideOf(programFolder()).c_str());
}

} // namespace kaeru::win
