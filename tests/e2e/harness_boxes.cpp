// The program's message boxes.

#include "tests/e2e/harness_internal.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>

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

HWND Box::list() const {
    const std::vector<HWND> lists = descendants(hwnd_, -1, "SysListView32");
    return lists.empty() ? nullptr : lists.front();
}

namespace {

// Memory in the process of a window, where a control writes what a message
// asks for: a structure at the start, a text buffer after it.
class RemoteBuffer {
  public:
    static constexpr int chars = 600;
    RemoteBuffer(HWND window, SIZE_T head) : head_(head) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        process_ =
            OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
        if (process_)
            base_ =
                static_cast<char*>(VirtualAllocEx(process_, nullptr, head + chars * sizeof(wchar_t),
                                                  MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    }
    ~RemoteBuffer() {
        if (base_) VirtualFreeEx(process_, base_, 0, MEM_RELEASE);
        if (process_) CloseHandle(process_);
    }
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;
    explicit operator bool() const { return base_ != nullptr; }
    char* head() const { return base_; }
    wchar_t* text() const { return reinterpret_cast<wchar_t*>(base_ + head_); }
    template <typename T> void put(const T& value) const {
        WriteProcessMemory(process_, base_, &value, sizeof value, nullptr);
    }
    // The text written after the structure, `length` characters or up to its
    // terminating zero.
    std::string readText(LRESULT length = -1) const {
        std::vector<wchar_t> buffer(chars + 1, L'\0');
        ReadProcessMemory(process_, text(), buffer.data(), chars * sizeof(wchar_t), nullptr);
        const std::size_t n = length < 0
                                  ? std::wcslen(buffer.data())
                                  : std::min<std::size_t>(static_cast<std::size_t>(length), chars);
        return utf8FromWide(std::wstring(buffer.data(), n));
    }

  private:
    HANDLE process_ = nullptr;
    char* base_ = nullptr;
    SIZE_T head_;
};

} // namespace

std::vector<ListRow> Box::listRows() const {
    std::vector<ListRow> rows;
    HWND view = list();
    if (!view) return rows;
    // The item and its text buffer live in the program, where the list
    // writes the text.
    RemoteBuffer remote(view, sizeof(LVITEMW));
    if (!remote) return rows;
    const LRESULT count = sendTimed(view, LVM_GETITEMCOUNT, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
        std::string cells[3];
        for (int column = 0; column < 3; ++column) {
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iSubItem = column;
            item.pszText = remote.text();
            item.cchTextMax = RemoteBuffer::chars;
            remote.put(item);
            const LRESULT length = sendTimed(view, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                                             reinterpret_cast<LPARAM>(remote.head()));
            cells[column] = remote.readText(length);
        }
        rows.push_back({cells[0], cells[1], cells[2]});
    }
    return rows;
}

std::string selectedTreeItem(HWND tree) {
    const auto item = static_cast<LPARAM>(sendTimed(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    if (!item) return "";
    RemoteBuffer remote(tree, sizeof(TVITEMW));
    if (!remote) return "";
    TVITEMW asked{};
    asked.mask = TVIF_TEXT;
    asked.hItem = reinterpret_cast<HTREEITEM>(item);
    asked.pszText = remote.text();
    asked.cchTextMax = RemoteBuffer::chars;
    remote.put(asked);
    bool ok = false;
    sendTimed(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote.head()), &ok);
    return ok ? remote.readText() : "";
}

void Box::moveTo(POINT topLeft) {
    SetWindowPos(hwnd_, nullptr, topLeft.x, topLeft.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    settle(inputGap);
}

} // namespace e2e
