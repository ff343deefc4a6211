#pragma once
// End-to-end harness: starts copies of the real kaeru.exe, finds its windows
// and drives them as a user would, with the real pointer and keyboard; reads
// screen pixels, captions and the program's message boxes and dialogs.
//
// Texts given to and returned by the harness are UTF-8. The program's own
// texts are read with the ANSI messages and decoded from code page 932, so a
// text that was not CP932 on the program's side does not compare equal.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

// ---------------------------------------------------------------- texts

std::string cp932FromUtf8(const std::string& utf8);
std::string utf8FromCp932(const std::string& cp932);
std::wstring wideFromUtf8(const std::string& utf8);
std::string utf8FromWide(const std::wstring& wide);

// Line `line` (0-based) of resources/messages.txt: the title is line 0,
// message 2 line 1, message 4 line 2, message 5 line 3, message 7 line 4,
// message 8 line 5.
std::string messageLine(int line);

// ---------------------------------------------------------------- places

// A file of the source tree (forward slashes), as a Windows path.
std::string sourceFile(const std::string& relative);
// Where screenshots go (build/e2e-shots unless KAERU_E2E_SHOTS says otherwise).
std::string shotsFolder();

// A fresh folder under the Windows temporary folder, removed with everything
// in it when the object goes.
class TempFolder {
  public:
    explicit TempFolder(const std::string& tag = "data");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // Creates a file (and the folders before it) below the folder; returns its full path.
    std::string file(const std::string& relative, const std::string& content = "");
    std::string folder(const std::string& relative);

  private:
    std::string path_;
};

bool fileExists(const std::string& path);
// Names in a folder as stored on disk (letter case included), sorted.
std::vector<std::string> namesIn(const std::string& folder);
std::string readFile(const std::string& path);
void removeTree(const std::string& path);

// ---------------------------------------------------------------- waiting

// Polls `done` until it holds or `timeoutMs` has passed, dispatching the
// driver's own window messages meanwhile. True when it held.
bool waitUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000);
// Lets `ms` pass while dispatching the driver's window messages.
void settle(DWORD ms);

// ---------------------------------------------------------------- windows

std::string windowText(HWND hwnd); // WM_GETTEXT, decoded from CP932
bool setWindowText(HWND hwnd, const std::string& text);
std::string classOf(HWND hwnd);
RECT rectOf(HWND hwnd); // screen coordinates
POINT centreOf(const RECT& r);
POINT centreOf(HWND hwnd);
// Position of `child`'s top-left corner in `parent`'s window.
POINT offsetIn(HWND child, HWND parent);
SIZE sizeOf(HWND hwnd);
// Children (all levels) of `parent` with the given control id, optionally of one class.
std::vector<HWND> descendants(HWND parent, int id = -1, const std::string& className = "");
// BM_GETCHECK, or -1 when the window does not answer.
int checkState(HWND button);

// ---------------------------------------------------------------- pixels

using Colour = std::uint32_t; // 0xRRGGBB
constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>((r << 16) | (g << 8) | b);
}
std::string describe(Colour c);

class Picture {
  public:
    Picture() = default;
    Picture(int width, int height, Colour fill = 0xFFFFFF);
    static Picture screen(const RECT& area);
    static Picture wholeScreen();
    static Picture loadBmp(const std::string& path);
    bool saveBmp(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    Colour at(int x, int y) const;
    void set(int x, int y, Colour c);
    Picture crop(int x, int y, int width, int height) const;
    // Draws `text` (UTF-8, drawn from CP932) as the program does: one line,
    // transparent background, the given font face (UTF-8), pixel height and colour.
    void drawText(int x, int y, const std::string& text, const std::string& face, int pixelHeight,
                  Colour colour);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

// Pixels of `actual` at (ax,ay) that differ from `expected` at (ex,ey), over w x h.
int mismatches(const Picture& actual, int ax, int ay, const Picture& expected, int ex, int ey,
               int w, int h);
// resources/skin.bmp, read once.
const Picture& skin();
// Saves a picture of the screen area under build/e2e-shots (BMP; the ctest
// wrapper turns it into PNG). `name` without extension.
void saveShot(const std::string& name, const RECT& area);

// Line height of a font as the program measures it: the height of one space.
int lineHeight(const std::string& face, int pixelHeight);
extern const char programFont[]; // "ＭＳ ゴシック" in UTF-8

// ---------------------------------------------------------------- input

// The real pointer and left button, and the keyboard of the focused window.
void pointerTo(int x, int y);
void pointerTo(POINT p);
POINT pointer();
void pressLeft();
void releaseLeft();
void click(POINT p);
// Moves with the left button held, in small steps, as a hand would.
void glideTo(POINT to, int steps = 10);
void typeText(const std::string& text); // Unicode key events, one per character
void pressKey(WORD vk);
void pressKeys(std::initializer_list<WORD> chord); // e.g. {VK_SHIFT, VK_END}
// The left button up and the pointer parked at the screen's top-left corner.
void restInput();

// A drag with the button pressed, moved and released in the X server, as a
// physical mouse does, so that the window manager sees it as well (Wine hands
// window moves to it). Runs xdotool from the driver; false without it.
bool physicalInputAvailable();
void physicalDrag(POINT from, POINT to, int steps = 12);

// ---------------------------------------------------------------- another program

// A plain window of the driver itself, standing for another program.
class OtherWindow {
  public:
    OtherWindow(const RECT& area, bool topmost, Colour colour = rgb(40, 60, 200));
    ~OtherWindow();
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;

    HWND hwnd() const { return hwnd_; }
    Colour colour() const { return colour_; }
    // Makes it the foreground window by clicking it with the pointer.
    bool activate();
    bool isForeground() const { return GetForegroundWindow() == hwnd_; }

  private:
    HWND hwnd_ = nullptr;
    Colour colour_;
};

// ---------------------------------------------------------------- the program

enum ControlIndex { browseButton = 0, pathField, extField, changeButton, sameFolderBox };
enum class CloseLook { normal, hover, pressed, inactive, none };
enum class StripLook { active, inactive, none };
const char* nameOf(CloseLook look);
const char* nameOf(StripLook look);

// Yes, No and OK of a message box.
constexpr int idOk = 1, idCancel = 2, idYes = 6, idNo = 7;

// A message box (class #32770) of the program.
class Box {
  public:
    explicit Box(HWND hwnd = nullptr) : hwnd_(hwnd) {}
    explicit operator bool() const { return hwnd_ != nullptr; }
    HWND hwnd() const { return hwnd_; }
    std::string text() const; // the static with id 65535
    std::string caption() const;
    bool hasButton(int id) const;
    // Clicks the button with the pointer and waits until the box is gone.
    bool answer(int id);
    // Puts the box's top-left corner at a screen point, as dragging it there
    // would (a caption drag by injected input does not reach the window
    // manager, so the box is placed directly).
    void moveTo(POINT topLeft);

  private:
    HWND hwnd_;
};

// The open-file dialog of the program.
class FileDialog {
  public:
    explicit FileDialog(HWND hwnd = nullptr) : hwnd_(hwnd) {}
    explicit operator bool() const { return hwnd_ != nullptr; }
    HWND hwnd() const { return hwnd_; }
    HWND nameField() const;        // the Edit with id 1148
    std::string fileTypes() const; // text shown in the file-type list (id 1136)
    // Replaces the file name field's text by typing `text` into it.
    void typeName(const std::string& text);
    // Clicks Open (the button with id 1) or Cancel (id 2); waits until it is gone.
    bool open();
    bool cancel();

  private:
    bool press(int id);
    HWND hwnd_;
};

// A running copy of kaeru.exe in a fresh program folder of its own. Starting
// waits until the main loop draws; the destructor ends the process if it still
// runs and removes the folder.
class Kaeru {
  public:
    explicit Kaeru(const std::string& commandLine = "");
    ~Kaeru();
    Kaeru(const Kaeru&) = delete;
    Kaeru& operator=(const Kaeru&) = delete;

    bool started() const { return ready_; }
    const std::string& folder() const { return folder_->path(); } // the program folder
    DWORD processId() const { return pid_; }
    HANDLE process() const { return process_; }

    // The four surfaces, and the panel's controls (ids 100 + index).
    HWND main() const { return main_; }
    HWND strip() const { return strip_; }
    HWND closeButton() const { return close_; }
    HWND panel() const { return panel_; }
    HWND control(int index) const;
    bool ownsForeground() const; // one of the four is the foreground window
    // Top-level windows of the program's class, shown or not.
    std::vector<HWND> topLevelWindows() const;

    // Screen points of places on the surfaces.
    POINT onPanel(int x, int y) const;
    POINT onStrip(int x, int y) const;
    POINT controlCentre(int index) const { return centreOf(control(index)); }
    RECT closeRect() const { return rectOf(close_); }

    std::string text(int control) const { return windowText(this->control(control)); }
    void clickControl(int index) { click(controlCentre(index)); }
    // Clicks into a field, clears it with the keyboard and types `text`.
    void typeInto(int field, const std::string& text);
    // Clicks the panel's white margin right of the fields, which brings the
    // program to the front without touching a control.
    void activate();

    bool running() const;
    // Waits for the end of the process; its exit status in `status`.
    bool waitForExit(DWORD* status, DWORD timeoutMs = 5000);

    // The program's visible #32770 windows, newest first.
    std::vector<HWND> dialogs() const;
    Box waitForBox(DWORD timeoutMs = 5000) const;
    FileDialog waitForFileDialog(DWORD timeoutMs = 10000) const;

    // What the close button and the title strip show on the screen now.
    CloseLook closeLook() const;
    bool waitForCloseLook(CloseLook look, DWORD timeoutMs = 5000) const;
    // The strip's look with the given title drawn on it ("" for the program
    // title), compared pixel for pixel without the close button.
    StripLook stripLook(const std::string& title = "") const;
    bool waitForStripLook(StripLook look, const std::string& title = "",
                          DWORD timeoutMs = 5000) const;

    // Private bytes (commit charge) of the process.
    std::size_t privateBytes() const;
    // Bytes of stack in use by the program's thread, read with the thread
    // stopped for a moment: the least of `samples` readings; 0 when it cannot
    // be read.
    std::size_t stackInUse(int samples = 1) const;

  private:
    bool findWindows();
    std::unique_ptr<TempFolder> folder_;
    HANDLE process_ = nullptr;
    HANDLE thread_ = nullptr;
    DWORD pid_ = 0;
    HWND main_ = nullptr, strip_ = nullptr, close_ = nullptr, panel_ = nullptr;
    bool ready_ = false;
};

// Base of the end-to-end suites: starts the program on request and always
// ends it; leaves the input at rest before and after each test.
class KaeruTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the program and returns it; throws (failing the test) when it
    // does not come up.
    Kaeru& start(const std::string& commandLine = "");
    std::unique_ptr<Kaeru> app;
};

} // namespace e2e
