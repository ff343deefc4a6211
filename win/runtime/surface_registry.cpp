// The surfaces by id, the current one among them, and their windows.

#include "win/runtime/platform.h"
#include "win/runtime/surfaces.h"
#include "win/runtime/wide_text.h"

namespace kaeru::win {

namespace {

// The runtime's table of surfaces, as the window system has its table of
// windows: the window procedure finds a surface by its window here.
Surface allSurfaces[maxSurfaces];
// Slot 0 does not exist until something is made there, so current() ends in errorStop before that.
int currentId = 0;

// Assigning a fresh Surface drops whatever the id held before: controls, fonts, image and pending
// focus go back to their defaults. The new surface also becomes the current one.
void resetSurface(int id, int width, int height) {
    if (id < 0 || id >= maxSurfaces) errorStop("surface " + std::to_string(id));
    Surface& s = allSurfaces[id];
    s = Surface{};
    s.exists = true;
    s.image = BackingImage(width, height);
    currentId = id;
}

} // namespace

Surface& surface(int id) {
    if (id < 0 || id >= maxSurfaces || !allSurfaces[id].exists)
        errorStop("surface " + std::to_string(id));
    return allSurfaces[id];
}

Surface& current() {
    return surface(currentId);
}

// An image-only surface keeps a null hwnd, so a null handle would match the first of those;
// bindingsOf tests for null before it asks.
int surfaceIdOf(HWND hwnd) {
    for (int id = 0; id < maxSurfaces; ++id)
        if (allSurfaces[id].exists && allSurfaces[id].hwnd == hwnd) return id;
    return -1;
}

void createImage(int id, int width, int height) {
    resetSurface(id, width, height);
}

void createWindow(int id, int x, int y, int width, int height, int option) {
    resetSurface(id, width, height);
    Surface& s = allSurfaces[id];
    DWORD style = WS_POPUP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    DWORD exStyle = 0;
    if (option & windowOption::toolWindow) {
        exStyle |= WS_EX_TOOLWINDOW;
    } else {
        style |= WS_SYSMENU | WS_MINIMIZEBOX;
        exStyle |= WS_EX_APPWINDOW;
    }
    static const std::wstring className = wideOf(windowClassName);
    // Messages sent while CreateWindowExW runs arrive before hwnd is stored here, so surfaceIdOf
    // gives -1 for them and the handlers find no surface.
    s.hwnd = CreateWindowExW(exStyle, className.c_str(), L"", style, x, y, width, height, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!s.hwnd) errorStop("CreateWindowEx");
    if (!(option & windowOption::hidden)) {
        ShowWindow(s.hwnd, SW_SHOW);
        SetForegroundWindow(s.hwnd);
    }
}

void useSurface(int id) {
    surface(id);
    currentId = id;
}

void showSurface(int id) {
    Surface& s = surface(id);
    currentId = id;
    if (!s.hwnd) return;
    ShowWindow(s.hwnd, SW_SHOW);
    // The zero position and size are ignored because of SWP_NOMOVE and SWP_NOSIZE; the call
    // changes the stacking order alone.
    SetWindowPos(s.hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    // A focus asked for earlier is given after the window is shown, then reset to -1 so that the
    // next showing does not repeat it.
    if (s.pendingFocus >= 0) {
        focusControl(s.pendingFocus);
        s.pendingFocus = -1;
    }
}

int currentSurface() {
    return currentId;
}

HWND surfaceWindow(int id) {
    return surface(id).hwnd;
}

int surfaceWidth(int id) {
    return surface(id).image.width();
}

int surfaceHeight(int id) {
    return surface(id).image.height();
}

std::uint32_t surfacePixel(int id, int x, int y) {
    Surface& s = surface(id);
    // A point outside the image reads as 0, the same as a black pixel. The mask drops the top
    // byte: 0xFF102030 gives 0x102030.
    if (x < 0 || y < 0 || x >= s.image.width() || y >= s.image.height()) return 0;
    return s.image.row(y)[x] & 0xFFFFFF;
}

} // namespace kaeru::win
