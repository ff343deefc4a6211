// The program's message boxes.

#include "tests/e2e/harness_internal.h"

#include <commctrl.h>

namespace e2e {

// Finds the dialogs of the program under test, then reads and drives them from the test process
// with window messages and real pointer clicks. waitForBox() picks a message box out of what
// dialogs() returns and wraps its handle in a Box, whose methods look up the child windows afresh
// on each call. Plain numbers travel in the message parameters, but list and header structures
// must lie in the program's own memory, so those calls go through a block allocated there.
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
            // A dialog counts as a box when it has a static control with id 0xFFFF and no control
            // with id 1148. On a timeout the handle stays null, and the Box returned is built from
            // that.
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
    // The marker keeps a box without a text control apart from one whose text is empty.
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

namespace {

// Sends `message` to a window of another process with `value` in that
// process's memory, and reads it back after.
template <typename T> LRESULT sendWithRemote(HWND window, UINT message, WPARAM wParam, T& value) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    // A result of -1 also stands for a process that could not be opened or memory that could not
    // be allocated; `value` is then unchanged.
    if (!process) return -1;
    LRESULT result = -1;
    void* remote =
        VirtualAllocEx(process, nullptr, sizeof value, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (remote) {
        // The value is copied in as well as out because these messages read fields of it first,
        // such as the mask of an HDITEMW.
        WriteProcessMemory(process, remote, &value, sizeof value, nullptr);
        result = sendTimed(window, message, wParam, reinterpret_cast<LPARAM>(remote));
        ReadProcessMemory(process, remote, &value, sizeof value, nullptr);
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return result;
}

HWND headerOf(HWND list) {
    return reinterpret_cast<HWND>(sendTimed(list, LVM_GETHEADER, 0, 0));
}

} // namespace

// The state image index sits in bits 12 to 15 of the item state, hence the shift: 0x2000 gives 2,
// ticked. Index 0 means the row has no tick box.
RowTick Box::tickAt(int place) const {
    // The list shows the tick boxes as state images: 1 unticked, 2 ticked.
    const LRESULT image =
        (sendTimed(list(), LVM_GETITEMSTATE, static_cast<WPARAM>(place), LVIS_STATEIMAGEMASK) &
         LVIS_STATEIMAGEMASK) >>
        12;
    return image == 2 ? RowTick::ticked : image == 1 ? RowTick::unticked : RowTick::none;
}

void Box::clickTick(int place) const {
    HWND view = list();
    // The row must be scrolled into view first, or its rectangle would lie outside the list and
    // the click would miss it.
    sendTimed(view, LVM_ENSUREVISIBLE, static_cast<WPARAM>(place), FALSE);
    RECT r{};
    // LVM_GETITEMRECT takes the kind of rectangle wanted from `left` and then overwrites it with
    // the result.
    r.left = LVIR_BOUNDS;
    sendWithRemote(view, LVM_GETITEMRECT, static_cast<WPARAM>(place), r);
    // Aims at the middle of the tick box at the row's left edge: with small icons 16 wide and
    // `left` 0, x is 0 + 2 + 8 = 10.
    POINT p{r.left + 2 + GetSystemMetrics(SM_CXSMICON) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(view, &p);
    click(p);
}

void Box::clickHeader(int column) const {
    HWND header = headerOf(list());
    RECT r{};
    sendWithRemote(header, HDM_GETITEMRECT, static_cast<WPARAM>(column), r);
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(header, &p);
    click(p);
}

int Box::sortArrow(int column) const {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    sendWithRemote(headerOf(list()), HDM_GETITEMW, static_cast<WPARAM>(column), item);
    // 1 is an ascending arrow, -1 a descending one, 0 none.
    return (item.fmt & HDF_SORTUP) ? 1 : (item.fmt & HDF_SORTDOWN) ? -1 : 0;
}

bool Box::yesEnabled() const {
    HWND yes = GetDlgItem(hwnd_, idYes);
    // A box without a Yes button counts as not enabled.
    return yes && IsWindowEnabled(yes);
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
    // One block holds both: the LVITEMW at its start and the text buffer right behind it, which is
    // where pszText points.
    const SIZE_T bytes = sizeof(LVITEMW) + chars * sizeof(wchar_t);
    auto* remote = static_cast<char*>(
        VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (remote) {
        const LRESULT count = sendTimed(view, LVM_GETITEMCOUNT, 0, 0);
        std::vector<wchar_t> buffer(chars);
        for (LRESULT row = 0; row < count; ++row) {
            std::string cells[4];
            for (int column = 0; column < 4; ++column) {
                LVITEMW item{};
                item.mask = LVIF_TEXT;
                item.iSubItem = column;
                item.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(LVITEMW));
                item.cchTextMax = chars;
                // Written again for each cell, since the column changes. pszText is an address in
                // the program and must not be dereferenced here.
                WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
                const LRESULT length = sendTimed(view, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                                                 reinterpret_cast<LPARAM>(remote));
                ReadProcessMemory(process, remote + sizeof(LVITEMW), buffer.data(),
                                  static_cast<SIZE_T>(length) * sizeof(wchar_t), nullptr);
                cells[column] = utf8FromWide(std::wstring(buffer.data(), buffer.data() + length));
            }
            // Columns 3 and 2 change places here: ListRow takes column 3 as its third member and
            // column 2 as its fourth.
            rows.push_back({cells[0], cells[1], cells[3], cells[2], tickAt(static_cast<int>(row))});
        }
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return rows;
}

void Box::moveTo(POINT topLeft) {
    // Only the position changes: the zero size is ignored, and the box keeps its place in the
    // stacking order and is not activated.
    SetWindowPos(hwnd_, nullptr, topLeft.x, topLeft.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    settle(inputGap);
}

} // namespace e2e
