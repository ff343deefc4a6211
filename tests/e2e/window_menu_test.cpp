// The window menu as a user reaches it: a right click on the title strip
// opens it at the pointer; "元に戻す" (key U) undoes the last run after a
// question; "変更結果を開く" (key O) opens the report in the text editor.
// Both are greyed while there is nothing for them.

#include "tests/e2e/harness.h"

#include <vector>

namespace e2e {
namespace {

using Names = std::vector<std::string>;

std::vector<HWND> visibleTopLevels(DWORD pid, const std::string& className) {
    struct Search {
        DWORD pid;
        std::string className;
        std::vector<HWND> found;
    } search{pid, className, {}};
    EnumWindows(
        [](HWND h, LPARAM p) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(p);
            DWORD owner = 0;
            GetWindowThreadProcessId(h, &owner);
            if ((!s.pid || owner == s.pid) && IsWindowVisible(h) &&
                (s.className.empty() || classOf(h) == s.className))
                s.found.push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Opens the window menu by a right click on the title strip; true once it is
// up, at the pointer.
bool openWindowMenu(Kaeru& k, DWORD timeoutMs = patience) {
    if (!k.openWindowMenu(timeoutMs)) return false;
    const POINT at = k.onStrip(120, 8);
    const RECT menu = k.windowMenuRect();
    EXPECT_LE(std::abs(menu.left - at.x), 2);
    EXPECT_LE(std::abs(menu.top - at.y), 2);
    return true;
}

void closeWindowMenu(Kaeru& k) {
    k.closeWindowMenu();
}

void changeAndAcknowledge(Kaeru& k, const std::string& path, const std::string& ext) {
    k.typeInto(pathField, path);
    k.typeInto(extField, ext);
    k.clickControl(changeButton);
    Box confirmation = k.waitForBox();
    ASSERT_TRUE(confirmation) << "no confirmation box";
    ASSERT_TRUE(confirmation.answer(idYes));
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice) << "no notice at the end of the run";
    ASSERT_EQ(notice.text(), messageLine(text::runFinished));
    ASSERT_TRUE(notice.answer(idOk));
    ASSERT_TRUE(k.waitForStripLook(StripLook::active));
}

std::string reportPath(const Kaeru& k) {
    return k.folder() + "\\" + messageLine(text::reportFileName);
}

// The editor's window that shows the report, of any process.
HWND reportWindow() {
    for (HWND h : visibleTopLevels(0, ""))
        if (windowText(h).find(messageLine(text::reportFileName)) != std::string::npos &&
            classOf(h) != "#32770")
            return h;
    return nullptr;
}

class WindowMenu : public KaeruTest {
  protected:
    TempFolder data{"menu"};
};

TEST_F(WindowMenu, UndoFromTheStripsMenuPutsTheNameBackAfterAQuestion) {
    const std::string file = data.file("a.txt", "content");
    auto& k = start();
    ASSERT_NO_FATAL_FAILURE(changeAndAcknowledge(k, file, ".log"));
    ASSERT_EQ(namesIn(data.path()), Names{"a.log"});

    ASSERT_TRUE(openWindowMenu(k)) << "no menu after a right click on the strip";
    pressKey('U');
    Box question = k.waitForBox();
    ASSERT_TRUE(question) << "no question";
    EXPECT_EQ(question.text(), "a.log → a.txt\r\n\r\n" +
                                   filled(messageLine(text::undoCount), {"1"}) + "\r\n\r\n" +
                                   messageLine(text::undoQuestion));
    EXPECT_TRUE(question.hasButton(idNo));
    ASSERT_TRUE(question.answer(idYes));

    Box notice = k.waitForBox();
    ASSERT_TRUE(notice) << "no notice after the undo";
    EXPECT_EQ(notice.text(), messageLine(text::undoFinished) + "\r\n" +
                                 messageLine(text::undoneCountLabel) + "1" +
                                 messageLine(text::countUnit));
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_TRUE(k.waitForStripLook(StripLook::active));

    EXPECT_EQ(namesIn(data.path()), Names{"a.txt"});
    EXPECT_EQ(readFile(data.path() + "\\a.txt"), "content");
    EXPECT_EQ(readFile(reportPath(k)), cp932FromUtf8("○a.log\r\n　a.txt\r\n\r\n"));

    // Nothing is left to undo: the item is greyed and its key does nothing.
    ASSERT_TRUE(openWindowMenu(k));
    pressKey('U');
    settle(1000);
    EXPECT_TRUE(k.dialogs().empty());
    closeWindowMenu(k);
    EXPECT_EQ(namesIn(data.path()), Names{"a.txt"});
}

// A menu open during a run would hold the run until it closes: while the run
// works, a right click on the strip opens none, the run goes on to its end
// and the journal it keeps stays whole for the undo.
TEST_F(WindowMenu, DuringARunItDoesNotOpenAndTheRunGoesOn) {
    // Many taken numbers: the number search yields and pauses for a while.
    data.file("a.log", "taken");
    for (int n = 2; n <= 600; ++n)
        data.file("a(" + std::to_string(n) + ").log", "taken");
    const std::string file = data.file("a.txt", "mine");
    auto& k = start();
    ASSERT_NO_FATAL_FAILURE(requestChange(k, file, ".log"));
    EXPECT_FALSE(openWindowMenu(k, 5000)) << "a menu opened during the run";
    closeWindowMenu(k);
    Box notice = k.waitForBox(20000);
    ASSERT_TRUE(notice) << "no notice at the end of the run";
    EXPECT_EQ(notice.text(), messageLine(text::runFinished) + "\r\n" +
                                 messageLine(text::numberedNameGiven) + "a(601).log");
    ASSERT_TRUE(notice.answer(idOk));
    ASSERT_TRUE(k.waitForStripLook(StripLook::active));
    EXPECT_EQ(readFile(data.path() + "\\a(601).log"), "mine");

    ASSERT_TRUE(openWindowMenu(k));
    pressKey('U');
    Box question = k.waitForBox();
    ASSERT_TRUE(question) << "nothing to undo after the run";
    ASSERT_TRUE(question.answer(idYes));
    Box done = k.waitForBox();
    ASSERT_TRUE(done) << "no notice after the undo";
    ASSERT_TRUE(done.answer(idOk));
    EXPECT_EQ(readFile(data.path() + "\\a.txt"), "mine");
    EXPECT_FALSE(fileExists(data.path() + "\\a(601).log"));
}

TEST_F(WindowMenu, OpenTheReportShowsItInTheTextEditor) {
    auto& k = start();
    // No run yet, so no report: the item is greyed.
    ASSERT_TRUE(openWindowMenu(k));
    pressKey('O');
    settle(1500);
    EXPECT_EQ(reportWindow(), nullptr);
    closeWindowMenu(k);

    ASSERT_NO_FATAL_FAILURE(changeAndAcknowledge(k, data.file("b.txt"), ".md"));
    ASSERT_TRUE(openWindowMenu(k));
    pressKey('O');
    HWND editor = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (editor = reportWindow()) != nullptr; }))
        << "no window shows the report" << [] {
               std::string all;
               for (HWND h : visibleTopLevels(0, ""))
                   all += "\n" + classOf(h) + ": " + windowText(h);
               return all;
           }();
    if (editor) {
        PostMessageW(editor, WM_CLOSE, 0, 0);
        EXPECT_TRUE(waitUntil([&] { return reportWindow() == nullptr; }));
    }
    EXPECT_TRUE(k.running());
}

} // namespace
} // namespace e2e
