#pragma once
// The program under test, the fixture of the suites and a request typed
// into the fields.

#include "tests/e2e/harness_files.h"
#include "tests/e2e/harness_texts.h"
#include "tests/e2e/harness_windows.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

enum ControlIndex { browseButton = 0, pathField, extField, changeButton, sameFolderBox };
enum class CloseLook { normal, hover, pressed, inactive, none };
enum class StripLook { active, inactive, none };
const char* nameOf(CloseLook look);
const char* nameOf(StripLook look);

// Yes, No and OK of a message box.
constexpr int idOk = 1, idCancel = 2, idYes = 6, idNo = 7;

// A row of the list in the window of a question: the name, the name it will
// get, the folder.
// A row of a question's list as it shows: the names, the state, the folder,
// and its tick box.
enum class RowTick { none, unticked, ticked };

struct ListRow {
    std::string oldName, newName, folder, state;
    RowTick tick = RowTick::none;
    bool operator==(const ListRow& o) const {
        return oldName == o.oldName && newName == o.newName && folder == o.folder &&
               state == o.state && tick == o.tick;
    }
};

// A message box (class #32770) of the program, or the window of a question,
// which is one with a list of the entries.
class Box {
  public:
    explicit Box(HWND hwnd = nullptr) : hwnd_(hwnd) {}
    explicit operator bool() const { return hwnd_ != nullptr; }
    HWND hwnd() const { return hwnd_; }
    std::string text() const; // the static with id 65535
    std::string caption() const;
    bool hasButton(int id) const;
    // The question's list (a list view), or none.
    HWND list() const;
    // Every row of the list, read as a user would see it, in the order it
    // shows them; empty without one.
    std::vector<ListRow> listRows() const;
    // The tick box of the row at `place`.
    RowTick tickAt(int place) const;
    // Clicks the tick box of the row at `place` (scrolled into view first).
    void clickTick(int place) const;
    // Clicks the header of the list's column `column`.
    void clickHeader(int column) const;
    // The header's arrow on `column`: 1 up, -1 down, 0 none.
    int sortArrow(int column) const;
    bool yesEnabled() const;
    // Clicks the button with the pointer and waits until the box is gone.
    bool answer(int id) { return clickToClose(hwnd_, id); }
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
    bool open() { return clickToClose(hwnd_, idOk); }
    bool cancel() { return clickToClose(hwnd_, idCancel); }

  private:
    HWND hwnd_;
};

// Given the program folder, the spelling of it the program is started from
// (a link, a mapped drive's root): its program folder is then spelled so.
using FolderSpelling = std::function<std::string(const std::string& folder)>;

// A running copy of kaeru.exe in a fresh program folder of its own, named
// `folderName` (UTF-8) when one is given. It is started in its program
// folder, or in `startIn` when given, as a batch file there would start it.
// Starting waits until the main loop draws; the destructor ends the process
// if it still runs and removes the folder.
class Kaeru {
  public:
    explicit Kaeru(const std::string& commandLine = "", const std::string& folderName = "",
                   const FolderSpelling& spelling = {}, const std::string& startIn = "");
    ~Kaeru();
    Kaeru(const Kaeru&) = delete;
    Kaeru& operator=(const Kaeru&) = delete;

    bool started() const { return ready_; }
    // What was seen of a start that did not come up.
    std::string whyNotUp() const;
    const std::string& folder() const { return programFolder_; }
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

    // The window menu, opened by a right click on the title strip; true
    // once it is up. Closing it presses Escape.
    bool openWindowMenu(DWORD timeoutMs = patience);
    bool windowMenuOpen() const;
    RECT windowMenuRect() const;
    void closeWindowMenu();
    // Chooses "元に戻す" in the window menu and returns the question it asks.
    Box askToUndo();

    bool running() const;
    // Closes the program as a user would and starts it again in the same
    // folder, the same way; true once it is up again.
    bool restart();
    // Ends the process at once, as a crash or the task manager would.
    void kill();
    // Waits for the end of the process; its exit status in `status`.
    bool waitForExit(DWORD* status, DWORD timeoutMs = patience);

    // The program's visible #32770 windows, newest first.
    std::vector<HWND> dialogs() const;
    // The window that has the keyboard focus in the program.
    HWND focus() const;
    Box waitForBox(DWORD timeoutMs = patience) const;
    FileDialog waitForFileDialog(DWORD timeoutMs = patience) const;

    // What the close button and the title strip show on the screen now.
    CloseLook closeLook() const;
    bool waitForCloseLook(CloseLook look, DWORD timeoutMs = patience) const;
    // The strip's look with the given title drawn on it ("" for the program
    // title), compared pixel for pixel without the close button.
    StripLook stripLook(const std::string& title = "") const;
    bool waitForStripLook(StripLook look, const std::string& title = "",
                          DWORD timeoutMs = patience) const;

    // Private bytes (commit charge) of the process.
    std::size_t privateBytes() const;
    // Bytes of stack in use by the program's thread, read with the thread
    // stopped for a moment: the least of `samples` readings; 0 when it cannot
    // be read.
    std::size_t stackInUse(int samples = 1) const;

  private:
    bool launch();
    void endProcess();
    bool findWindows();
    std::unique_ptr<TempFolder> folder_;
    std::string programFolder_;
    std::string commandLine_;
    std::string startFolder_; // the program folder as the program is started from
    std::string startIn_;     // the current folder it starts with; empty: its own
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
    Kaeru& start(const std::string& commandLine = "", const std::string& folderName = "",
                 const FolderSpelling& spelling = {}, const std::string& startIn = "");
    std::unique_ptr<Kaeru> app;
};

// Another start of the kaeru.exe in `folder` with `arguments` (as a second
// start from the icon or 「送る」 makes one); its process, or null.
HANDLE startAgain(const std::string& folder, const std::string& arguments);

// Waits until the main window's caption shows the progress of a run (or, with
// text::undoProgress, of an undo) over `total` entries; `seen` is the caption
// last read.
bool waitForProgress(const Kaeru& k, int total, std::string& seen,
                     std::size_t line = text::progress);

// Types the request into the two fields, clicks the change button and
// returns the first box that comes up: the request's one question, or the
// refusal told in its place.
Box clickChange(Kaeru& k, const std::string& path, const std::string& ext);

// True for a request's one question: its text ends by asking to change.
bool isChangeQuestion(const Box& box);

// Declines what the change button brought up: a question with No and the
// notice after it with OK, a refusal with OK. True once both are gone.
bool decline(Kaeru& k, Box box);

// The same, for a request that is asked: checks that its one question comes
// up, with the title as its caption, and answers it with Yes. `question`
// gets its text, `rows` the rows of its list.
void requestChange(Kaeru& k, const std::string& path, const std::string& ext,
                   std::string* question = nullptr, std::vector<ListRow>* rows = nullptr);

} // namespace e2e
