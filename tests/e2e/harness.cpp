/*
 * Drives the program under test from outside, with real input, window messages and pixels read off
 * the screen. KaeruTest::start makes a Kaeru, which copies the executable into a folder of its
 * own, launches it and keeps looking for its windows until the close button is drawn or time runs
 * out. Tests then click and type, and check the outcome by window text or by comparing the screen
 * with the skin bitmap. The waits poll and pump this process's messages meanwhile, so the windows
 * made here can paint. Text is UTF-8 in the driver, UTF-16 for file calls and code page 932 for
 * window text, which is why main insists on that code page.
 */
#include "tests/e2e/harness.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#ifndef KAERU_SOURCE_DIR
#define KAERU_SOURCE_DIR ""
#endif

namespace e2e {

namespace {

// The main window, the strip, the close button and the panel share this class, so findWindows has
// to tell them apart by how they are nested.
const char programClass[] = "Tavlo:WindowClass";

// ---------------------------------------------------------------- helpers

std::wstring wideFrom(UINT codePage, const std::string& bytes) {
    // The conversion call treats a length of 0 as an error, so an empty string is answered here.
    if (bytes.empty()) return {};
    // The first call has no buffer and just returns the length needed. As the byte count is passed
    // explicitly, no terminator is counted or written.
    const int n =
        MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
    return out;
}

// The way back from wideFrom, again by measuring first. A character that the code page lacks is
// replaced without any sign to the caller, so a trip through 932 can lose information. For CP_UTF8
// the last two arguments have to be null.
std::string bytesFrom(UINT codePage, const std::wstring& wide) {
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

std::string environment(const char* name) {
    const std::wstring wname = wideFromUtf8(name);
    wchar_t buffer[4096];
    const DWORD n = GetEnvironmentVariableW(wname.c_str(), buffer, 4096);
    // 0 means unset or empty. A value too long for the buffer returns the size it would need,
    // which is at least 4096, and is treated as unset too.
    if (n == 0 || n >= 4096) return {};
    return utf8FromWide(std::wstring(buffer, n));
}

std::string backslashed(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Cuts at the last backslash: "C:\a\b" gives "C:\a", then "C:", then an empty string, which is
// what ends the recursion in makeFolders.
std::string parentOf(const std::string& path) {
    const auto cut = path.find_last_of('\\');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

// CreateDirectoryW makes a single level, so the parents are made first. The recursion stops at the
// first folder that exists. The path must use backslashes, because parentOf cuts at nothing else.
void makeFolders(const std::string& path) {
    if (path.empty() || fileExists(path)) return;
    makeFolders(parentOf(path));
    CreateDirectoryW(wideFromUtf8(path).c_str(), nullptr);
}

// Empties the message queue without blocking. An OtherWindow belongs to this thread and can
// neither paint nor answer other processes unless this runs regularly.
void pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Sends with a limit of five seconds, so a program that hangs fails a test instead of blocking the
// driver. The result stays 0 on failure; a caller for whom 0 is a real answer must pass ok.
LRESULT sendTimed(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool* ok = nullptr) {
    DWORD_PTR result = 0;
    const bool answered =
        SendMessageTimeoutA(hwnd, message, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &result) != 0;
    if (ok) *ok = answered;
    return static_cast<LRESULT>(result);
}

DWORD processOf(HWND hwnd) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    return pid;
}

// Collects hidden windows as well; callers filter by visibility. The callback is a plain function
// that cannot capture anything, so the search state travels through the LPARAM.
std::vector<HWND> topLevels(DWORD pid, const std::string& className) {
    struct Search {
        DWORD pid;
        const std::string* cls;
        std::vector<HWND> found;
    } search{pid, &className, {}};
    EnumWindows(
        [](HWND hwnd, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lp);
            if (processOf(hwnd) == s->pid && classOf(hwnd) == *s->cls) s->found.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The job ends every program the driver started when the driver itself ends,
// however it ends.
HANDLE startedProgramsJob() {
    // Made on first use and kept open for the life of the process. Closing the last handle is what
    // kills the programs in the job, and the system does that when the driver exits or crashes.
    static HANDLE job = [] {
        HANDLE j = CreateJobObjectW(nullptr, nullptr);
        if (j) {
            JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
            limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
            SetInformationJobObject(j, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        }
        return j;
    }();
    return job;
}

std::string driverFolder() {
    wchar_t buffer[MAX_PATH * 2];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, MAX_PATH * 2);
    return parentOf(utf8FromWide(std::wstring(buffer, n)));
}

std::string fullPath(const std::string& path) {
    wchar_t buffer[MAX_PATH * 2];
    const DWORD n = GetFullPathNameW(wideFromUtf8(path).c_str(), MAX_PATH * 2, buffer, nullptr);
    return n ? utf8FromWide(std::wstring(buffer, n)) : path;
}

std::string programFile() {
    const std::string given = environment("KAERU_E2E_EXE");
    if (!given.empty()) return given;
    // Two levels up from the driver's folder: a driver in C:\b\tests\e2e looks for
    // C:\b\app\kaeru.exe.
    return fullPath(driverFolder() + "\\..\\..\\app\\kaeru.exe");
}

// The minus sign asks for a character height rather than a cell height that includes the internal
// leading. The face name goes out as code page 932 because the ANSI call reads it in the process's
// code page. The caller deletes the font.
HFONT makeProgramFont(const std::string& face, int pixelHeight) {
    return CreateFontA(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, cp932FromUtf8(face).c_str());
}

// A 32-bit top-down DIB in a memory DC, for reading and drawing pixels.
class Canvas {
  public:
    Canvas(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        // A negative height puts the top row first. With 32 bits a pixel the rows have no padding,
        // so pixel (x, y) is simply bits[y * width + x].
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        // The DC's original bitmap is kept so that the destructor can put it back: a bitmap still
        // selected into a DC cannot be deleted.
        previous_ = SelectObject(dc_, bitmap_);
    }
    ~Canvas() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    // A copy would free the same DC and bitmap twice.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    HDC dc() const { return dc_; }
    std::uint32_t* bits() const {
        // GDI may hold drawing calls back in a batch. Without the flush, pixels read straight from
        // memory could lack the latest drawing, so call bits() again after drawing.
        GdiFlush();
        return static_cast<std::uint32_t*>(bits_);
    }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
};

// The inputs go out in one call, which keeps other input from slipping in between them.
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

// These keys share scan codes with the numeric keypad. Without the extended flag, End could be
// taken for the keypad's 1, and Shift+End would not select reliably.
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

// Time the program needs to see an input: it dispatches window events in a
// pause at least every few milliseconds and samples the button on every pass.
constexpr DWORD inputGap = 40;

} // namespace

// ---------------------------------------------------------------- texts

std::string cp932FromUtf8(const std::string& utf8) {
    return bytesFrom(932, wideFrom(CP_UTF8, utf8));
}
std::string utf8FromCp932(const std::string& cp932) {
    return bytesFrom(CP_UTF8, wideFrom(932, cp932));
}
std::wstring wideFromUtf8(const std::string& utf8) {
    return wideFrom(CP_UTF8, utf8);
}
std::string utf8FromWide(const std::wstring& wide) {
    return bytesFrom(CP_UTF8, wide);
}

std::string messageLine(int line) {
    const std::string text = readFile(sourceFile("resources/messages.txt"));
    std::size_t start = 0;
    for (int n = 0; n < line && start != std::string::npos; ++n) {
        start = text.find('\n', start);
        if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos) return {};
    std::string result = text.substr(start, text.find('\n', start) - start);
    if (!result.empty() && result.back() == '\r') result.pop_back();
    return result;
}

// ---------------------------------------------------------------- places

std::string sourceFile(const std::string& relative) {
    std::string root = environment("KAERU_E2E_SOURCE");
    // Wine shows the Unix root as drive Z:, so a source folder /src/k becomes Z:\src\k once the
    // slashes are turned.
    if (root.empty()) root = std::string("Z:") + KAERU_SOURCE_DIR;
    return backslashed(root + "/" + relative);
}

std::string shotsFolder() {
    std::string folder = environment("KAERU_E2E_SHOTS");
    if (folder.empty()) folder = sourceFile("build/e2e-shots");
    makeFolders(folder);
    return folder;
}

// Process id and counter keep folders apart between drivers running at once and within one driver.
TempFolder::TempFolder(const std::string& tag) {
    wchar_t temp[MAX_PATH];
    const DWORD n = GetTempPathW(MAX_PATH, temp);
    std::string base = utf8FromWide(std::wstring(temp, n));
    if (!base.empty() && base.back() == '\\') base.pop_back();
    static int counter = 0;
    for (;;) {
        path_ = base + "\\kaeru-e2e-" + tag + "-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(++counter);
        if (CreateDirectoryW(wideFromUtf8(path_).c_str(), nullptr)) break;
        // A name left over from an earlier process is passed over by counting on. Any other error
        // would come back for every number, so it ends the loop with an exception.
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            throw std::runtime_error("cannot create a folder under " + base);
    }
}

TempFolder::~TempFolder() {
    removeTree(path_);
}

// Makes missing parent folders, replaces an existing file and returns the full path with
// backslashes, the form the tests compare with the path field.
std::string TempFolder::file(const std::string& relative, const std::string& content) {
    const std::string path = path_ + "\\" + backslashed(relative);
    makeFolders(parentOf(path));
    HANDLE h = CreateFileW(wideFromUtf8(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create " + path);
    DWORD written = 0;
    WriteFile(h, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(h);
    return path;
}

std::string TempFolder::folder(const std::string& relative) {
    const std::string path = path_ + "\\" + backslashed(relative);
    makeFolders(path);
    return path;
}

bool fileExists(const std::string& path) {
    return GetFileAttributesW(wideFromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Lists folders along with files, sorted by bytes, so that a test can compare with a fixed list
// whatever order the file system reports. A missing folder looks the same as an empty one.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((wideFromUtf8(folder) + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(utf8FromWide(name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string readFile(const std::string& path) {
    HANDLE h = CreateFileW(wideFromUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return {};
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    // The end of the file shows as a successful read of 0 bytes, hence the second condition.
    while (ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(h);
    return bytes;
}

// Empties the folder before removing it, since RemoveDirectoryW refuses one with contents.
// Failures are passed over, so whatever is still in use stays behind and the rest goes.
void removeTree(const std::string& path) {
    const std::wstring wpath = wideFromUtf8(path);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((wpath + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring child = wpath + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                removeTree(utf8FromWide(child));
            } else {
                // DeleteFileW refuses a read-only file, so the attribute is cleared first.
                SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(child.c_str());
            }
        } while (FindNextFileW(search, &found));
        // The search handle has to be closed before the folder is removed; while open it keeps the
        // folder in use.
        FindClose(search);
    }
    SetFileAttributesW(wpath.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryW(wpath.c_str());
}

// ---------------------------------------------------------------- waiting

bool waitUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;) {
        pump();
        // The condition comes before the deadline, so it is tested at least once even with a
        // timeout of 0, and again after the last sleep.
        if (done()) return true;
        if (GetTickCount64() >= end) return false;
        Sleep(5);
    }
}

// Lets a fixed time pass where there is no condition to wait for. Messages are pumped at least
// once, even for 0 ms.
void settle(DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    do {
        pump();
        Sleep(2);
    } while (GetTickCount64() < end);
}

// ---------------------------------------------------------------- windows

std::string windowText(HWND hwnd) {
    bool ok = false;
    // Asks by message because GetWindowText does not fetch the text of a control in another
    // process.
    const LRESULT length = sendTimed(hwnd, WM_GETTEXTLENGTH, 0, 0, &ok);
    if (!ok) return "<no answer>";
    // Twice the reported length leaves room for two bytes a character should the length count
    // characters, and the 2 covers the terminator.
    std::string buffer(static_cast<std::size_t>(length) * 2 + 2, '\0');
    const LRESULT got =
        sendTimed(hwnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()), &ok);
    if (!ok) return "<no answer>";
    // The answer counts the bytes copied without the terminator, so this drops the unused rest of
    // the buffer.
    buffer.resize(static_cast<std::size_t>(std::max<LRESULT>(got, 0)));
    return utf8FromCp932(buffer);
}

// True means that the window answered in time, not that it took the text.
bool setWindowText(HWND hwnd, const std::string& text) {
    const std::string bytes = cp932FromUtf8(text);
    bool ok = false;
    sendTimed(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bytes.c_str()), &ok);
    return ok;
}

std::string classOf(HWND hwnd) {
    char name[256] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

RECT rectOf(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

POINT centreOf(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT centreOf(HWND hwnd) {
    return centreOf(rectOf(hwnd));
}

// Measured between the outer corners of both windows, so a border or caption of the parent is
// included.
POINT offsetIn(HWND child, HWND parent) {
    const RECT c = rectOf(child), p = rectOf(parent);
    return POINT{c.left - p.left, c.top - p.top};
}

SIZE sizeOf(HWND hwnd) {
    const RECT r = rectOf(hwnd);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// Searches all levels below parent, not just direct children. A negative id or an empty class name
// matches anything.
std::vector<HWND> descendants(HWND parent, int id, const std::string& className) {
    struct Search {
        int id;
        const std::string* cls;
        std::vector<HWND> found;
    } search{id, &className, {}};
    EnumChildWindows(
        parent,
        [](HWND hwnd, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lp);
            // The id is cut to 16 bits, so a control made with the id -1 is found as 0xFFFF.
            if ((s->id < 0 || (GetDlgCtrlID(hwnd) & 0xFFFF) == s->id) &&
                (s->cls->empty() || classOf(hwnd) == *s->cls))
                s->found.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// -1 stands for no answer, which keeps it apart from 0, the state of an unchecked button.
int checkState(HWND button) {
    bool ok = false;
    const LRESULT state = sendTimed(button, BM_GETCHECK, 0, 0, &ok);
    return ok ? static_cast<int>(state) : -1;
}

// ---------------------------------------------------------------- pixels

std::string describe(Colour c) {
    char text[32];
    // Colours hold red in the high byte of the three: 0xFF8000 prints as (255,128,0).
    std::snprintf(text, sizeof text, "(%u,%u,%u)", (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
    return text;
}

Picture::Picture(int width, int height, Colour fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

Picture Picture::screen(const RECT& area) {
    const int w = area.right - area.left, h = area.bottom - area.top;
    if (w <= 0 || h <= 0) return {};
    Canvas canvas(w, h);
    HDC screenDc = GetDC(nullptr);
    // CAPTUREBLT brings in layered windows that lie over the area, so the picture is what the user
    // sees.
    BitBlt(canvas.dc(), 0, 0, w, h, screenDc, area.left, area.top, SRCCOPY | CAPTUREBLT);
    ReleaseDC(nullptr, screenDc);
    Picture p(w, h);
    const std::uint32_t* bits = canvas.bits();
    // The top byte of a captured pixel carries no colour. It is cleared so that pixels can be
    // compared as whole numbers.
    for (std::size_t i = 0; i < p.pixels_.size(); ++i)
        p.pixels_[i] = bits[i] & 0xFFFFFF;
    return p;
}

Picture Picture::wholeScreen() {
    return screen(RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

// Reads uncompressed bitmaps of 24 or 32 bits; anything else gives an empty picture rather than an
// error.
Picture Picture::loadBmp(const std::string& path) {
    const std::string bytes = readFile(path);
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return {};
    // The header fields start at offsets such as 10 and 18, which are not aligned for a 32-bit
    // read, so the bytes are copied out.
    auto u32 = [&](std::size_t at) {
        std::uint32_t v;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    auto u16 = [&](std::size_t at) {
        std::uint16_t v;
        std::memcpy(&v, bytes.data() + at, 2);
        return v;
    };
    const std::uint32_t offset = u32(10);
    const int width = static_cast<int>(u32(18));
    const int rawHeight = static_cast<int>(u32(22));
    const int bitsPerPixel = u16(28);
    if (u32(30) != 0 || (bitsPerPixel != 24 && bitsPerPixel != 32)) return {};
    const int height = rawHeight < 0 ? -rawHeight : rawHeight;
    // Rows are padded to a multiple of four bytes. Five pixels of 24 bits are 120 bits; (120 + 31)
    // / 32 is 3 after rounding down for 119 or fewer set aside, here 4, so a row takes 16 bytes,
    // not 15.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32) * 4;
    // A file cut short is turned away here, before the loop reads its rows.
    if (bytes.size() < offset + stride * height) return {};
    Picture p(width, height);
    for (int y = 0; y < height; ++y) {
        // A positive height means the bottom row is stored first: with 17 rows, y 0 is read from
        // row 16. A negative height means they are already in order.
        const int row = rawHeight < 0 ? y : height - 1 - y;
        const auto* line = reinterpret_cast<const unsigned char*>(bytes.data()) + offset +
                           stride * static_cast<std::size_t>(row);
        for (int x = 0; x < width; ++x) {
            const unsigned char* px = line + static_cast<std::size_t>(x) * (bitsPerPixel / 8);
            // The file stores blue, green, red.
            p.set(x, y, rgb(px[2], px[1], px[0]));
        }
    }
    return p;
}

bool Picture::saveBmp(const std::string& path) const {
    // Padding to four bytes again: a width of 5 needs 15 bytes and gets (15 + 3) / 4 * 4 = 16.
    const std::size_t stride = ((static_cast<std::size_t>(width_) * 3 + 3) / 4) * 4;
    const std::uint32_t imageSize = static_cast<std::uint32_t>(stride * height_);
    // Header fields not set below stay 0, among them the compression field, where 0 means none.
    std::string out(54 + imageSize, '\0');
    auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&out[at], &v, 4); };
    auto put16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(&out[at], &v, 2); };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, 54 + imageSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width_));
    put32(22, static_cast<std::uint32_t>(height_));
    put16(26, 1);
    put16(28, 24);
    put32(34, imageSize);
    for (int y = 0; y < height_; ++y) {
        // The height in the header is positive, so the picture's top row goes last in the file.
        char* line = &out[54 + stride * static_cast<std::size_t>(height_ - 1 - y)];
        for (int x = 0; x < width_; ++x) {
            const Colour c = at(x, y);
            line[x * 3] = static_cast<char>(c & 0xFF);
            line[x * 3 + 1] = static_cast<char>((c >> 8) & 0xFF);
            line[x * 3 + 2] = static_cast<char>((c >> 16) & 0xFF);
        }
    }
    HANDLE h = CreateFileW(wideFromUtf8(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // A partial write, as on a full disk, counts as a failure too.
    const bool ok = WriteFile(h, out.data(), static_cast<DWORD>(out.size()), &written, nullptr) &&
                    written == out.size();
    CloseHandle(h);
    return ok;
}

Colour Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xFF000000; // matches nothing
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Picture::set(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

// Where the area reaches beyond the picture, the copy gets the out-of-range value of at().
Picture Picture::crop(int x, int y, int width, int height) const {
    Picture p(width, height);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            p.set(col, row, at(x + col, y + row));
    return p;
}

// Draws through GDI into a copy of the picture and takes the result back, so that expected text
// has the glyph shapes the system itself produces and can be compared pixel by pixel.
void Picture::drawText(int x, int y, const std::string& text, const std::string& face,
                       int pixelHeight, Colour colour) {
    Canvas canvas(width_, height_);
    std::uint32_t* bits = canvas.bits();
    std::copy(pixels_.begin(), pixels_.end(), bits);
    HFONT font = makeProgramFont(face, pixelHeight);
    HGDIOBJ previous = SelectObject(canvas.dc(), font);
    // Leaves the picture visible between the strokes; an opaque background would paint over it.
    SetBkMode(canvas.dc(), TRANSPARENT);
    // A COLORREF has red in its lowest byte, the reverse of Colour, so the parts are taken out and
    // put together anew.
    SetTextColor(canvas.dc(), RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
    const std::string bytes = cp932FromUtf8(text);
    TextOutA(canvas.dc(), x, y, bytes.data(), static_cast<int>(bytes.size()));
    // The font must be out of the DC before it can be deleted.
    SelectObject(canvas.dc(), previous);
    DeleteObject(font);
    // Asked for again because this call flushes the text drawing before the pixels are read.
    bits = canvas.bits();
    for (std::size_t i = 0; i < pixels_.size(); ++i)
        pixels_[i] = bits[i] & 0xFFFFFF;
}

// Counts differing pixels; 0 is an exact match. An area that overhangs just one of the pictures
// differs there, as at() answers with a value beyond 24 bits.
int mismatches(const Picture& actual, int ax, int ay, const Picture& expected, int ex, int ey,
               int w, int h) {
    int count = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (actual.at(ax + x, ay + y) != expected.at(ex + x, ey + y)) ++count;
    return count;
}

// Loaded once and shared by all tests. If the file cannot be read the picture stays empty for the
// whole run, and closeLook then finds no match.
const Picture& skin() {
    static const Picture picture = Picture::loadBmp(sourceFile("resources/skin.bmp"));
    return picture;
}

void saveShot(const std::string& name, const RECT& area) {
    Picture::screen(area).saveBmp(shotsFolder() + "\\" + name + ".bmp");
}

const char programFont[] = "ＭＳ ゴシック";

int lineHeight(const std::string& face, int pixelHeight) {
    // The canvas merely supplies a DC to select the font into; its size has no bearing on the
    // measurement.
    Canvas canvas(4, 4);
    HFONT font = makeProgramFont(face, pixelHeight);
    HGDIOBJ previous = SelectObject(canvas.dc(), font);
    SIZE extent{};
    GetTextExtentPoint32A(canvas.dc(), " ", 1, &extent);
    SelectObject(canvas.dc(), previous);
    DeleteObject(font);
    return extent.cy;
}

// ---------------------------------------------------------------- input

void pointerTo(int x, int y) {
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    INPUT in = mouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    // The smallest absolute value that lands on the pixel.
    in.mi.dx = (x * 65536 + w - 1) / w;
    // On a screen 600 high, y 1 gives (65536 + 599) / 600 = 110, which maps back to 1, while 109
    // would still map to 0.
    in.mi.dy = (y * 65536 + h - 1) / h;
    sendInputs({in});
    const POINT now = pointer();
    // Sets the position directly if the input did not land on the very pixel.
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

// The gaps let the program notice the pointer before the press, and the press before the release,
// since it samples the button on its passes.
void click(POINT p) {
    pointerTo(p);
    settle(inputGap);
    pressLeft();
    settle(inputGap);
    releaseLeft();
}

// Each position is worked out from the starting point, so rounding does not add up and the last
// step lands exactly on the target: 0 to 10 in 3 steps goes 3, 6, 10.
void glideTo(POINT to, int steps) {
    const POINT from = pointer();
    for (int i = 1; i <= steps; ++i) {
        pointerTo(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        settle(inputGap / 2);
    }
}

void typeText(const std::string& text) {
    for (wchar_t unit : wideFromUtf8(text)) {
        // The key code must be 0 for Unicode input, which delivers the character itself whatever
        // the keyboard layout. A character outside the basic plane goes out as its two surrogates
        // in turn.
        sendInputs({keyInput(0, static_cast<WORD>(unit), KEYEVENTF_UNICODE),
                    keyInput(0, static_cast<WORD>(unit), KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)});
        settle(5);
    }
    settle(inputGap);
}

void pressKey(WORD vk) {
    pressKeys({vk});
}

// Presses the keys in order and lets them go in reverse: Shift and End become Shift down, End
// down, End up, Shift up, so Shift holds for the whole of End.
void pressKeys(std::initializer_list<WORD> chord) {
    std::vector<INPUT> inputs;
    for (WORD vk : chord)
        inputs.push_back(virtualKey(vk, false));
    for (auto it = chord.end(); it != chord.begin();)
        inputs.push_back(virtualKey(*--it, true));
    sendInputs(inputs);
    settle(inputGap);
}

// Lets go of a button that a failed test left held and parks the pointer in the screen's corner,
// so that one test does not influence the next.
void restInput() {
    if (GetAsyncKeyState(VK_LBUTTON) & 0x8000) releaseLeft();
    pointerTo(2, 2);
}

namespace {

const wchar_t xdotool[] = L"/usr/bin/xdotool";

// Wine starts a Unix program from CreateProcess; its handle cannot be waited
// for, so callers watch for the effects instead.
bool runUnix(const std::wstring& commandLine) {
    // CreateProcessW may write into the command line, so it gets a copy of its own.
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

std::wstring xy(POINT p) {
    return std::to_wstring(p.x) + L" " + std::to_wstring(p.y);
}

bool leftDown() {
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
}

} // namespace

bool physicalInputAvailable() {
    return GetFileAttributesW(L"Z:\\usr\\bin\\xdotool") != INVALID_FILE_ATTRIBUTES;
}

// Puts the whole drag into one xdotool command line, which then runs at its own pace beside the
// driver. If it cannot be started the function simply returns, and the caller sees that nothing
// moved.
void physicalDrag(POINT from, POINT to, int steps) {
    std::wstring line =
        std::wstring(xdotool) + L" mousemove " + xy(from) + L" sleep 0.2 mousedown 1 sleep 0.3";
    for (int i = 1; i <= steps; ++i) {
        const POINT p{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
        line += L" mousemove " + xy(p) + L" sleep 0.05";
    }
    line += L" sleep 0.3 mouseup 1";
    if (!runUnix(line)) return;
    // Done once the pointer has arrived and the button is up again.
    waitUntil(leftDown, 3000);
    // This wait makes sense only after the button was seen down: before the drag begins the button
    // is up as well, and the pointer may already be at the target.
    waitUntil(
        [&] {
            const POINT p = pointer();
            return !leftDown() && p.x == to.x && p.y == to.y;
        },
        10000);
    settle(inputGap);
}

// ---------------------------------------------------------------- another program

namespace {

// Fills the background with the colour kept in the window's user data. Returning 1 tells the
// system that the erasing is done.
LRESULT CALLBACK otherProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) {
        RECT r;
        GetClientRect(hwnd, &r);
        const auto c = static_cast<Colour>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        HBRUSH brush = CreateSolidBrush(RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
        FillRect(reinterpret_cast<HDC>(wParam), &r, brush);
        DeleteObject(brush);
        return 1;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

const wchar_t* otherClass() {
    // Registered on first use. The name is a literal, so the pointer stays valid for all later
    // windows.
    static const wchar_t* name = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = otherProcedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.lpszClassName = L"KaeruE2eOtherProgram";
        RegisterClassW(&wc);
        return wc.lpszClassName;
    }();
    return name;
}

} // namespace

OtherWindow::OtherWindow(const RECT& area, bool topmost, Colour colour) : colour_(colour) {
    hwnd_ = CreateWindowExW(WS_EX_APPWINDOW | (topmost ? WS_EX_TOPMOST : 0), otherClass(),
                            L"another program", WS_POPUP, area.left, area.top,
                            area.right - area.left, area.bottom - area.top, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    // Stored before the window is shown, because otherProcedure reads it when the background is
    // first erased.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
    // Shown without activation, so that the foreground stays where it was until activate() is
    // called.
    ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
    UpdateWindow(hwnd_);
    const POINT c = centreOf(area);
    // One pixel at the centre in the right colour shows that the window has reached the screen. If
    // something covers it, the wait runs its three seconds and the constructor goes on.
    waitUntil(
        [&] {
            return Picture::screen(RECT{c.x, c.y, c.x + 1, c.y + 1}).at(0, 0) == colour;
        },
        3000);
}

OtherWindow::~OtherWindow() {
    DestroyWindow(hwnd_);
    settle(inputGap);
}

// Tries a real click first, as a user would switch programs, and asks the system directly if that
// did not bring the window forward.
bool OtherWindow::activate() {
    click(centreOf(hwnd_));
    if (waitUntil([&] { return isForeground(); }, 2000)) return true;
    SetForegroundWindow(hwnd_);
    return waitUntil([&] { return isForeground(); }, 2000);
}

// ---------------------------------------------------------------- the program

const char* nameOf(CloseLook look) {
    switch (look) {
    case CloseLook::normal:
        return "normal";
    case CloseLook::hover:
        return "hover";
    case CloseLook::pressed:
        return "pressed";
    case CloseLook::inactive:
        return "inactive";
    default:
        return "none of the four looks";
    }
}

const char* nameOf(StripLook look) {
    switch (look) {
    case StripLook::active:
        return "active";
    case StripLook::inactive:
        return "inactive";
    default:
        return "neither look";
    }
}

std::string Box::text() const {
    // A static control with the id -1 shows up here as 0xFFFF; the first one is taken for the
    // message.
    auto statics = descendants(hwnd_, 0xFFFF, "Static");
    return statics.empty() ? std::string("<no text>") : windowText(statics.front());
}

std::string Box::caption() const {
    return windowText(hwnd_);
}

// A hidden button does not count, since the user could not press it.
bool Box::hasButton(int id) const {
    for (HWND b : descendants(hwnd_, id, "Button"))
        if (IsWindowVisible(b)) return true;
    return false;
}

// Clicks the button and waits until the box is gone. False means either that no such button is
// visible or that the box stayed up.
bool Box::answer(int id) {
    for (HWND b : descendants(hwnd_, id, "Button")) {
        if (!IsWindowVisible(b)) continue;
        click(centreOf(b));
        return waitUntil([&] { return !IsWindow(hwnd_) || !IsWindowVisible(hwnd_); });
    }
    return false;
}

void Box::moveTo(POINT topLeft) {
    // The flags keep size, stacking order and activation as they are, so the zeros for the size
    // are ignored.
    SetWindowPos(hwnd_, nullptr, topLeft.x, topLeft.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    settle(inputGap);
}

// Null if the dialog has no such field. waitForFileDialog recognises a file dialog by this same
// control.
HWND FileDialog::nameField() const {
    auto edits = descendants(hwnd_, 1148, "Edit");
    return edits.empty() ? nullptr : edits.front();
}

std::string FileDialog::fileTypes() const {
    auto lists = descendants(hwnd_, 1136);
    return lists.empty() ? std::string("<no file-type list>") : windowText(lists.front());
}

// Clears the field by keyboard, from its start to its end, before typing. The first click gives it
// the focus, on which all the keys depend.
void FileDialog::typeName(const std::string& text) {
    click(centreOf(nameField()));
    pressKey(VK_HOME);
    pressKeys({VK_SHIFT, VK_END});
    pressKey(VK_DELETE);
    typeText(text);
}

// Returns true once the dialog has closed, so a dialog that stays open after the click gives false
// after the wait.
bool FileDialog::press(int id) {
    for (HWND b : descendants(hwnd_, id, "Button")) {
        if (!IsWindowVisible(b)) continue;
        click(centreOf(b));
        return waitUntil([&] { return !IsWindow(hwnd_) || !IsWindowVisible(hwnd_); });
    }
    return false;
}

bool FileDialog::open() {
    return press(idOk);
}

bool FileDialog::cancel() {
    return press(idCancel);
}

// Runs a copy from a temporary folder, which is also the working folder, so files written there
// stay apart from other runs. A failed copy or launch throws; a program whose windows do not
// appear in time just leaves ready_ false, and KaeruTest::start turns that into an exception.
Kaeru::Kaeru(const std::string& commandLine) : folder_(std::make_unique<TempFolder>("program")) {
    const std::string exe = folder_->path() + "\\kaeru.exe";
    if (!CopyFileW(wideFromUtf8(programFile()).c_str(), wideFromUtf8(exe).c_str(), FALSE))
        throw std::runtime_error("cannot copy " + programFile());
    // The quotes keep a path with spaces together as the first argument.
    std::wstring line = L"\"" + wideFromUtf8(exe) + L"\"";
    if (!commandLine.empty()) line += L" " + wideFromUtf8(commandLine);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(wideFromUtf8(exe).c_str(), line.data(), nullptr, nullptr, FALSE,
                        CREATE_SUSPENDED, nullptr, wideFromUtf8(folder_->path()).c_str(), &si, &pi))
        throw std::runtime_error("cannot start " + exe);
    process_ = pi.hProcess;
    thread_ = pi.hThread;
    pid_ = pi.dwProcessId;
    // Done while the program is still suspended, so it runs no code, and starts no process,
    // outside the job.
    AssignProcessToJobObject(startedProgramsJob(), process_);
    ResumeThread(thread_);
    // Up once the main loop has drawn the close button.
    ready_ = waitUntil([&] { return findWindows() && closeLook() != CloseLook::none; }, 20000);
}

Kaeru::~Kaeru() {
    if (process_) {
        if (running()) TerminateProcess(process_, 99);
        // Termination is not finished when the call returns, and a running executable cannot be
        // deleted, so the folder has to wait for the end of the process.
        WaitForSingleObject(process_, 10000);
        CloseHandle(process_);
        CloseHandle(thread_);
    }
    settle(inputGap);
    folder_.reset();
}

// Returns true when the strip, the close button and a visible panel have all been found. The
// constructor calls it repeatedly, since the windows appear one after another during start-up.
bool Kaeru::findWindows() {
    // Cleared first, so that a failed search leaves no handle from an earlier one.
    main_ = strip_ = close_ = panel_ = nullptr;
    for (HWND h : topLevels(pid_, programClass))
        if (IsWindowVisible(h)) main_ = h;
    if (!main_) return false;
    // The strip holds the close button; the panel holds the controls.
    for (HWND h : descendants(main_, -1, programClass)) {
        // The search covers all levels, and the close button inside the strip has the same class,
        // so anything but a direct child is passed over.
        if (GetAncestor(h, GA_PARENT) != main_) continue;
        // A child that itself contains a window of this class is the strip; one that holds the
        // same-folder box is the panel.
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

// Control ids start at 100, so index 3 is the control with the id 103. Null if there is none.
HWND Kaeru::control(int index) const {
    return GetDlgItem(panel_, 100 + index);
}

bool Kaeru::ownsForeground() const {
    const HWND fg = GetForegroundWindow();
    // With no foreground window fg is null, and would equal a handle that was not found; hence the
    // test for null. The program's dialogs do not count.
    return fg && (fg == main_ || fg == strip_ || fg == close_ || fg == panel_);
}

std::vector<HWND> Kaeru::topLevelWindows() const {
    return topLevels(pid_, programClass);
}

// Turns a point relative to the panel's corner into screen coordinates. The position is read at
// each call, so the result is right after the window has moved, but should not be kept across a
// move.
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
    // The outcome is not reported; a caller that depends on it must ask ownsForeground().
    waitUntil([&] { return ownsForeground(); }, 2000);
}

bool Kaeru::running() const {
    // A wait of zero length asks without blocking: it times out as long as the process lives.
    return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

// On a timeout status is left untouched. It may be null if the exit code is of no interest.
bool Kaeru::waitForExit(DWORD* status, DWORD timeoutMs) {
    if (!waitUntil([&] { return !running(); }, timeoutMs)) return false;
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    if (status) *status = code;
    return true;
}

std::vector<HWND> Kaeru::dialogs() const {
    std::vector<HWND> shown;
    // The class of the system's own dialogs, which message boxes and file dialogs have in common.
    for (HWND h : topLevels(pid_, "#32770"))
        if (IsWindowVisible(h)) shown.push_back(h);
    return shown;
}

// Waits for a dialog that has a message text but not the name field of a file dialog, which could
// hold such a static too. After a timeout the Box is empty, so test it before use.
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

FileDialog Kaeru::waitForFileDialog(DWORD timeoutMs) const {
    HWND dialog = nullptr;
    waitUntil(
        [&] {
            for (HWND h : dialogs())
                if (!descendants(h, 1148, "Edit").empty()) {
                    dialog = h;
                    return true;
                }
            return false;
        },
        timeoutMs);
    return FileDialog(dialog);
}

CloseLook Kaeru::closeLook() const {
    const RECT r = closeRect();
    // A window that is missing or not yet at its full size has no look; this is what the
    // constructor sees in its first rounds.
    if (r.right - r.left != 12 || r.bottom - r.top != 12) return CloseLook::none;
    const Picture shown = Picture::screen(r);
    const CloseLook looks[] = {CloseLook::normal, CloseLook::hover, CloseLook::pressed,
                               CloseLook::inactive};
    // The four looks stand side by side in the skin from y 36, in the order of the array: hover,
    // at index 1, starts at x 12. One differing pixel rules a look out.
    for (int i = 0; i < 4; ++i)
        if (mismatches(shown, 0, 0, skin(), 12 * i, 36, 12, 12) == 0) return looks[i];
    return CloseLook::none;
}

bool Kaeru::waitForCloseLook(CloseLook look, DWORD timeoutMs) const {
    return waitUntil([&] { return closeLook() == look; }, timeoutMs);
}

StripLook Kaeru::stripLook(const std::string& title) const {
    const RECT r = rectOf(strip_);
    const Picture shown = Picture::screen(r);
    if (shown.width() != 280 || shown.height() != 17) return StripLook::none;
    // Without a title, the first line of the messages file is expected.
    const std::string text = title.empty() ? messageLine(0) : title;
    for (StripLook look : {StripLook::active, StripLook::inactive}) {
        // The active strip is at the top of the skin and the inactive one starts at y 18. The
        // close button takes 12 by 12 pixels at (265, 3), so the four areas compared below leave
        // out just that: 265 + 12 + 3 = 280 across and 3 + 12 + 2 = 17 down.
        Picture expected = skin().crop(0, look == StripLook::active ? 0 : 18, 280, 17);
        expected.drawText(3, 3, text, programFont, 10, rgb(255, 255, 255));
        // Everything but the close button, which has looks of its own.
        if (mismatches(shown, 0, 0, expected, 0, 0, 265, 17) == 0 &&
            mismatches(shown, 277, 0, expected, 277, 0, 3, 17) == 0 &&
            mismatches(shown, 265, 0, expected, 265, 0, 12, 3) == 0 &&
            mismatches(shown, 265, 15, expected, 265, 15, 12, 2) == 0)
            return look;
    }
    return StripLook::none;
}

bool Kaeru::waitForStripLook(StripLook look, const std::string& title, DWORD timeoutMs) const {
    return waitUntil([&] { return stripLook(title) == look; }, timeoutMs);
}

std::size_t Kaeru::privateBytes() const {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    // The extended structure is passed under the type of the plain one; the size tells the
    // function which it got.
    if (!GetProcessMemoryInfo(process_, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                              sizeof counters))
        return 0;
    // Wine leaves PrivateUsage at 0 for other processes; PagefileUsage is the
    // same commit charge on Windows.
    return counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
}

// Measures how deep the main thread's stack is at several moments and returns the smallest value,
// which leaves out calls that were deeper for a moment. 0 means that a step failed.
std::size_t Kaeru::stackInUse(int samples) const {
    // The stack's upper end is in the thread's environment block (NT_TIB.StackBase).
    struct BasicInformation {
        // The layout has to match what the query writes, since the block's address is taken from
        // it by position.
        LONG exitStatus;
        PVOID environmentBlock;
        HANDLE processId, threadId;
        ULONG_PTR affinity;
        LONG priority, basePriority;
    } info{};
    using Query = LONG(WINAPI*)(HANDLE, int, PVOID, ULONG, PULONG);
    auto query = reinterpret_cast<Query>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationThread")));
    if (!query || query(thread_, 0, &info, sizeof info, nullptr) != 0) return 0;
    ULONG_PTR stackBase = 0;
    // The stack base is the second pointer in the block, hence the offset of one pointer. It lies
    // in the other process and must be read across.
    if (!ReadProcessMemory(process_, static_cast<char*>(info.environmentBlock) + sizeof(void*),
                           &stackBase, sizeof stackBase, nullptr))
        return 0;
    std::size_t least = 0;
    for (int i = 0; i < samples; ++i) {
        if (i) Sleep(1);
        if (SuspendThread(thread_) == static_cast<DWORD>(-1)) return 0;
        alignas(16) CONTEXT context{};
        context.ContextFlags = CONTEXT_CONTROL;
        const bool got = GetThreadContext(thread_, &context);
        // Resumed before the result is looked at; returning first on a failure would leave the
        // program suspended.
        ResumeThread(thread_);
        if (!got || context.Rsp > stackBase) return 0;
        // The stack grows downwards: a base of 0x200000 and a stack pointer of 0x1FF000 mean 4096
        // bytes in use.
        const auto used = static_cast<std::size_t>(stackBase - context.Rsp);
        if (i == 0 || used < least) least = used;
    }
    return least;
}

// ---------------------------------------------------------------- fixture

void KaeruTest::SetUp() {
    restInput();
}

void KaeruTest::TearDown() {
    // Comes before the program is ended, so that a button still held is let go while its window
    // exists.
    restInput();
    app.reset();
}

Kaeru& KaeruTest::start(const std::string& commandLine) {
    // Ends an earlier program before the next one starts, so the two do not share the screen. A
    // reference from an earlier start() is invalid from here on.
    app.reset();
    app = std::make_unique<Kaeru>(commandLine);
    if (!app->started())
        throw std::runtime_error("kaeru did not come up: no window of its main loop on the screen");
    return *app;
}

} // namespace e2e

// ---------------------------------------------------------------- main

namespace {

// On the first failure of a test, the screen as it was at that moment goes to
// build/e2e-shots/<suite>.<test>.bmp.
class ShotOnFailure : public ::testing::EmptyTestEventListener {
    bool taken_ = false;
    // Allows one picture for each test; later failures would show a screen already changed by the
    // first.
    void OnTestStart(const ::testing::TestInfo&) override { taken_ = false; }
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (!result.failed() || taken_) return;
        taken_ = true;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // A failure outside a running test, as in the set-up of a suite, has no name to save
        // under.
        if (!test) return;
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        // Parameterised tests have slashes in their names, which would be read as folders.
        std::replace(name.begin(), name.end(), '/', '_');
        e2e::Picture::wholeScreen().saveBmp(e2e::shotsFolder() + "\\" + name + ".bmp");
    }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The ANSI window and font calls convert by this code page, so under another one the texts
    // would not compare. The status 2 differs from the 1 that failed tests give.
    if (GetACP() != 932) {
        std::fprintf(stderr, "the ANSI code page must be 932: run under the Japanese locale "
                             "(LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 for Wine)\n");
        return 2;
    }
    ::testing::UnitTest::GetInstance()->listeners().Append(new ShotOnFailure);
    return RUN_ALL_TESTS();
}
