// The real pointer and keyboard through SendInput, and drags in the X
// server through xdotool.

#include "tests/e2e/harness_internal.h"

#include <cstring>

namespace e2e {

namespace {

// Drives the tests' input along two paths: INPUT records passed to SendInput, and xdotool command
// lines started as Unix programs that act in the X server. Small builders fill the records,
// pointerTo, pressLeft and releaseLeft send them, and click and glideTo are put together from
// those. Pauses through settle give the program under test time to notice one step before the
// next. On the other path physicalDrag watches the pointer and the button for its effect, while
// physicalInput goes through runShell, which waits for a file. A pressed button stays down between
// calls until something releases it.
void sendInputs(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT mouseInput(DWORD flags) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    return in;
}

INPUT keyInput(WORD vk, WORD scan, DWORD flags) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = scan;
    in.ki.dwFlags = flags;
    return in;
}

// These keys share their scan codes with keys of the numeric keypad; the extended flag is what
// tells the two apart.
bool isExtendedKey(WORD vk) {
    switch (vk) {
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_DELETE:
    case VK_INSERT:
    case VK_PRIOR:
    case VK_NEXT:
        return true;
    default:
        return false;
    }
}

INPUT virtualKey(WORD vk, bool up) {
    DWORD flags = up ? KEYEVENTF_KEYUP : 0;
    if (isExtendedKey(vk)) flags |= KEYEVENTF_EXTENDEDKEY;
    return keyInput(vk, static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)), flags);
}

} // namespace

void pointerTo(int x, int y) {
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    INPUT in = mouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    // The smallest absolute value that lands on the pixel.
    in.mi.dx = (x * 65536 + w - 1) / w;
    // For y = 100 on a screen 1080 high this gives 6069, and 6069 * 1080 / 65536 is just over 100.
    // Rounding down would give 6068, which lands on pixel 99.
    in.mi.dy = (y * 65536 + h - 1) / h;
    sendInputs({in});
    const POINT now = pointer();
    // The position is read back, and a pointer that ended elsewhere is set directly.
    if (now.x != x || now.y != y) SetCursorPos(x, y);
    settle(inputGap / 2);
}

void pointerTo(POINT p) {
    pointerTo(p.x, p.y);
}

POINT pointer() {
    POINT p{};
    GetCursorPos(&p);
    return p;
}

void pressLeft() {
    sendInputs({mouseInput(MOUSEEVENTF_LEFTDOWN)});
    settle(inputGap);
}

void releaseLeft() {
    sendInputs({mouseInput(MOUSEEVENTF_LEFTUP)});
    settle(inputGap);
}

// The pointer rests on the point before the press, and the button stays down for two pauses, one
// in pressLeft and one here.
void click(POINT p) {
    pointerTo(p);
    settle(inputGap);
    pressLeft();
    settle(inputGap);
    releaseLeft();
}

void glideTo(POINT to, int steps) {
    const POINT from = pointer();
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the rounding from adding up: from 10 to 35 in 10 steps
        // the x values are 12, 15, 17 and so on, and the last step is exactly 35. The button is
        // left as it is, so a drag needs pressLeft before and releaseLeft after.
        pointerTo(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        settle(inputGap / 2);
    }
}

void typeText(const std::string& text) {
    for (wchar_t unit : wideFromUtf8(text)) {
        // With KEYEVENTF_UNICODE the key code must be 0 and the scan code carries the UTF-16 unit.
        // A character outside the basic plane goes out as two units, each with its own press and
        // release.
        sendInputs({keyInput(0, static_cast<WORD>(unit), KEYEVENTF_UNICODE),
                    keyInput(0, static_cast<WORD>(unit), KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)});
        settle(5);
    }
    settle(inputGap);
}

void pressKey(WORD vk) {
    pressKeys({vk});
}

void pressKeys(std::initializer_list<WORD> chord) {
    std::vector<INPUT> inputs;
    for (WORD vk : chord)
        inputs.push_back(virtualKey(vk, false));
    // Keys go up in reverse order: {VK_SHIFT, VK_END} sends Shift down, End down, End up, Shift
    // up. One SendInput call carries them all, so no other input gets in between.
    for (auto it = chord.end(); it != chord.begin();)
        inputs.push_back(virtualKey(*--it, true));
    sendInputs(inputs);
    settle(inputGap);
}

void restInput() {
    // The button goes up before the pointer moves; otherwise a drag still under way would follow
    // it to the corner.
    if (GetAsyncKeyState(VK_LBUTTON) & 0x8000) releaseLeft();
    pointerTo(2, 2);
}

namespace {

const wchar_t xdotool[] = L"/usr/bin/xdotool";

std::wstring xy(POINT p) {
    return std::to_wstring(p.x) + L" " + std::to_wstring(p.y);
}

bool leftDown() {
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
}

} // namespace

void rightClick(POINT p) {
    pointerTo(p);
    settle(100);
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    SendInput(1, &inputs[0], sizeof(INPUT));
    settle(100);
    SendInput(1, &inputs[1], sizeof(INPUT));
    settle(100);
}

bool runUnix(const std::wstring& commandLine) {
    // CreateProcessW may write into its command line, so it gets a copy that can be changed.
    std::wstring line = commandLine;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &pi))
        return false;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

bool physicalInputAvailable() {
    return GetFileAttributesW(L"Z:\\usr\\bin\\xdotool") != INVALID_FILE_ATTRIBUTES;
}

void physicalDrag(POINT from, POINT to, int steps) {
    // The whole drag is one xdotool command line. Its sleeps are in seconds and add up to 1.4 with
    // the default 12 steps, long after runUnix has returned.
    std::wstring line =
        std::wstring(xdotool) + L" mousemove " + xy(from) + L" sleep 0.2 mousedown 1 sleep 0.3";
    for (int i = 1; i <= steps; ++i) {
        const POINT p{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
        line += L" mousemove " + xy(p) + L" sleep 0.05";
    }
    line += L" sleep 0.3 mouseup 1";
    if (!runUnix(line)) return;
    // Done once the pointer has arrived and the button is up again.
    waitUntil(leftDown);
    // This could already hold before the drag starts, with the pointer at `to` by chance, so the
    // wait for the pressed button has to come first.
    waitUntil([&] {
        const POINT p = pointer();
        return !leftDown() && p.x == to.x && p.y == to.y;
    });
    settle(inputGap);
}

bool runShell(const std::string& command, std::string* output) {
    // The shell writes the output under a temporary name and gives the file
    // its final name once the command has ended, which tells the driver so.
    const std::wstring file = L"/tmp/kaeru-sh-" + std::to_wstring(GetCurrentProcessId());
    // For the command ls in process 42 the shell runs: ls >/tmp/kaeru-sh-42.part; mv
    // /tmp/kaeru-sh-42.part /tmp/kaeru-sh-42. The mv follows a failed command too, so true means
    // that the command ended, not that it succeeded.
    const std::wstring line = L"/bin/sh -c \"" + wideFromUtf8(command) + L" >" + file +
                              L".part; mv " + file + L".part " + file + L"\"";
    const std::wstring path = L"Z:" + file;
    // A file left by an earlier call has the same name and would end the wait at once.
    DeleteFileW(path.c_str());
    if (!runUnix(line)) return false;
    const bool done =
        waitUntil([&] { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; });
    if (done && output) {
        output->clear();
        HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, 0, nullptr);
        char buffer[4096];
        DWORD got = 0;
        while (h != INVALID_HANDLE_VALUE && ReadFile(h, buffer, sizeof buffer, &got, nullptr) &&
               got)
            output->append(buffer, got);
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
    DeleteFileW(path.c_str());
    return done;
}

bool physicalInput(const std::string& commands) {
    return runShell(utf8FromWide(xdotool) + " " + commands);
}

std::string xdoPoint(POINT p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

bool physicalKeys(std::initializer_list<std::string> steps) {
    for (const std::string& step : steps)
        if (!physicalInput(step)) return false;
    settle(inputGap * 2);
    return true;
}

bool physicalClick(POINT p) {
    const bool done = physicalInput("mousemove " + xdoPoint(p) + " sleep 0.1 click 1");
    settle(inputGap * 2);
    return done;
}

bool putOnClipboard(const std::string& text) {
    const std::wstring wide = wideFromUtf8(text);
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) return false;
    std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(nullptr)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    // On success the clipboard owns the memory and it must not be freed here; after a failure it
    // is still ours.
    const bool put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!put) GlobalFree(memory);
    return put;
}

} // namespace e2e
