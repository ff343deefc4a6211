// The program's message boxes.

#include "tests/e2e/harness_internal.h"

namespace e2e {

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

std::string Box::text() const {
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

void Box::moveTo(POINT topLeft) {
    SetWindowPos(hwnd_, nullptr, topLeft.x, topLeft.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    settle(inputGap);
}

} // namespace e2e
