// The program's windows and controls, places on them, and its window menu.

#include "tests/e2e/harness_internal.h"

namespace e2e {

// Finds the program's four surfaces by window class and nesting, turns places on them into screen
// points and drives the window menu with real input. findWindows fills the handles the other
// methods use, so it must have succeeded before them. The menu is a separate top-level window and
// is looked up anew each time.
bool Kaeru::findWindows() {
    main_ = strip_ = close_ = panel_ = nullptr;
    for (HWND h : topLevels(pid_, programClass))
        if (IsWindowVisible(h)) main_ = h;
    if (!main_) return false;
    // The strip holds the close button; the panel holds the controls.
    for (HWND h : descendants(main_, -1, programClass)) {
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
    return GetDlgItem(panel_, 100 + index);
}

bool Kaeru::ownsForeground() const {
    const HWND fg = GetForegroundWindow();
    return fg && (fg == main_ || fg == strip_ || fg == close_ || fg == panel_);
}

HWND Kaeru::focus() const {
    // Focus is kept per thread, and GetFocus cannot see that of another process, so the main
    // window's thread is asked.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(main_, nullptr), &info)) return nullptr;
    return info.hwndFocus;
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
    waitUntil([&] { return ownsForeground(); });
}

bool Kaeru::windowMenuOpen() const {
    // #32768 is the system's window class for menus.
    for (HWND h : topLevels(pid_, "#32768"))
        if (IsWindowVisible(h)) return true;
    return false;
}

RECT Kaeru::windowMenuRect() const {
    for (HWND h : topLevels(pid_, "#32768"))
        if (IsWindowVisible(h)) return rectOf(h);
    return RECT{};
}

bool Kaeru::openWindowMenu(DWORD timeoutMs) {
    rightClick(onStrip(120, 8));
    return waitUntil([&] { return windowMenuOpen(); }, timeoutMs);
}

void Kaeru::closeWindowMenu() {
    // Looks again before each Escape, so no key is sent once the menu is gone, and gives up after
    // three tries.
    for (int i = 0; i < 3 && windowMenuOpen(); ++i) {
        pressKey(VK_ESCAPE);
        waitUntil([&] { return !windowMenuOpen(); }, 1000);
    }
}

Box Kaeru::askToUndo() {
    // Without an open menu the key would go to whatever has the focus, so a null Box is returned
    // instead.
    if (!openWindowMenu()) return Box();
    pressKey('U');
    return waitForBox();
}

} // namespace e2e
