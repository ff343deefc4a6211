// The program's message boxes.

#include "tests/e2e/harness_internal.h"

#include <commctrl.h>

namespace e2e {

// Sorts the program's visible dialogs and reads message boxes through their child controls.
// Windows pass from dialogs() to waitForBox(), which hands out a Box around the handle it settles
// on. Text, caption, buttons and list rows are then looked up afresh from that handle at each
// call. A wait that runs out yields a Box around a null handle, so callers test the Box before
// using it.
std::vector<HWND> Kaeru::dialogs() const {
    std::vector<HWND> shown;
    for (HWND h : topLevels(pid_, "#32770"))
        if (IsWindowVisible(h)) shown.push_back(h);
    return shown;
}

// Message boxes and file dialogs come through the same dialogs() list, so the controls decide: a
// box has a static text and lacks control 1148, the name field by which waitForFileDialog() knows
// its own dialog.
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

HWND Box::list() const {
    const std::vector<HWND> lists = descendants(hwnd_, -1, "SysListView32");
    return lists.empty() ? nullptr : lists.front();
}

std::vector<ListRow> Box::listRows() const {
    std::vector<ListRow> rows;
    HWND view = list();
    if (!view) return rows;
    DWORD pid = 0;
    GetWindowThreadProcessId(view, &pid);
    HANDLE process =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) return rows;
    // The item and its text buffer live in the program, where the list
    // writes the text.
    constexpr int chars = 600;
    // One block holds the LVITEMW at offset 0 and room for 600 wide characters right behind it, so
    // remote + sizeof(LVITEMW) is the text's address as the program sees it.
    const SIZE_T bytes = sizeof(LVITEMW) + chars * sizeof(wchar_t);
    auto* remote = static_cast<char*>(
        VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (remote) {
        const LRESULT count = sendTimed(view, LVM_GETITEMCOUNT, 0, 0);
        std::vector<wchar_t> buffer(chars);
        for (LRESULT row = 0; row < count; ++row) {
            std::string cells[3];
            for (int column = 0; column < 3; ++column) {
                LVITEMW item{};
                item.mask = LVIF_TEXT;
                item.iSubItem = column;
                item.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(LVITEMW));
                item.cchTextMax = chars;
                // The item is written again for each cell because the column changes and the list
                // may alter the structure while answering.
                WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
                const LRESULT length = sendTimed(view, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                                                 reinterpret_cast<LPARAM>(remote));
                ReadProcessMemory(process, remote + sizeof(LVITEMW), buffer.data(),
                                  static_cast<SIZE_T>(length) * sizeof(wchar_t), nullptr);
                // The reply counts characters without the terminator, so the string is cut by
                // length and a reply of 0 gives an empty cell.
                cells[column] = utf8FromWide(std::wstring(buffer.data(), buffer.data() + length));
            }
            rows.push_back({cells[0], cells[1], cells[2]});
        }
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return rows;
}

void Box::moveTo(POINT topLeft) {
    SetWindowPos(hwnd_, nullptr, topLeft.x, topLeft.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    settle(inputGap);
}

} // namespace e2e
