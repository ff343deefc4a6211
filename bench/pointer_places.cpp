// Prints the screen points where scripts/bench.sh lets the pointer rest on a
// running kaeru.exe, one "name x y" line each: every control of the panel,
// the title strip, the close button, a blank spot of the panel and a point
// outside the window.
//   pointer_places

#include "win/runtime/window_class.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

const char* const programClass = kaeru::win::windowClassName;

bool ofProgramClass(HWND hwnd) {
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return std::string(name) == programClass;
}

BOOL CALLBACK findMain(HWND hwnd, LPARAM found) {
    if (!ofProgramClass(hwnd) || !IsWindowVisible(hwnd)) return TRUE;
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
}

struct Surfaces {
    HWND main = nullptr, strip = nullptr, close = nullptr, panel = nullptr;
};

// The strip holds the close button; the panel holds the controls (ids 100 to 104).
BOOL CALLBACK findChildren(HWND hwnd, LPARAM lp) {
    auto* s = reinterpret_cast<Surfaces*>(lp);
    if (GetAncestor(hwnd, GA_PARENT) != s->main || !ofProgramClass(hwnd)) return TRUE;
    if (GetDlgItem(hwnd, 104)) {
        s->panel = hwnd;
    } else if (HWND inside = FindWindowExA(hwnd, nullptr, programClass, nullptr)) {
        s->strip = hwnd;
        s->close = inside;
    }
    return TRUE;
}

RECT rectOf(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

void print(const char* name, int x, int y) {
    std::printf("%s %d %d\n", name, x, y);
}

void printCentre(const char* name, HWND hwnd) {
    const RECT r = rectOf(hwnd);
    print(name, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

} // namespace

int main() {
    Surfaces s;
    for (int tries = 0; tries < 200 && !s.main; ++tries) {
        EnumWindows(findMain, reinterpret_cast<LPARAM>(&s.main));
        if (!s.main) Sleep(50);
    }
    if (!s.main) return 1;
    EnumChildWindows(s.main, findChildren, reinterpret_cast<LPARAM>(&s));
    if (!s.strip || !s.panel) return 1;

    const char* controls[] = {"browse-button", "path-field", "extension-field", "change-button",
                              "same-folder-box"};
    for (int i = 0; i < 5; ++i)
        printCentre(controls[i], GetDlgItem(s.panel, 100 + i));
    const RECT strip = rectOf(s.strip);
    print("title-strip", strip.left + 150, strip.top + 8);
    printCentre("close-button", s.close);
    // The white margin right of the fields.
    const RECT panel = rectOf(s.panel);
    print("blank-panel", panel.left + 274, panel.top + 47);
    const RECT main = rectOf(s.main);
    print("outside", main.right + 150, main.bottom + 150);
    return 0;
}
