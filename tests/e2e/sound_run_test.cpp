// Runs that must lose nothing and misreport nothing, driven through the
// window: the report's own name, names held by folders or by files another
// program holds open, new extensions the file system would change, a close
// request during a run, and names a code page would turn into others.

#include "tests/e2e/harness.h"

#include <vector>

namespace e2e {
namespace {

using Names = std::vector<std::string>;

std::string reportName() {
    return messageLine(text::reportFileName);
}

std::string reportPath(const Kaeru& k) {
    return k.folder() + "\\" + reportName();
}

std::string reportLines(const std::string& mark, const std::string& from, const std::string& to) {
    return cp932FromUtf8(mark + from + "\r\n　" + to + "\r\n\r\n");
}

// True when the box shows an icon of its own (the warning sign).
bool showsIcon(const Box& box) {
    for (HWND s : descendants(box.hwnd(), -1, "Static")) {
        const LONG style = GetWindowLongW(s, GWL_STYLE);
        if ((style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(s) &&
            SendMessageW(s, STM_GETICON, 0, 0) != 0)
            return true;
    }
    return false;
}

// The notice of a run in which every entry was renamed, answered OK; then the
// loop takes over with the program title in the strip and the caption.
// `numberedName`: the name the entry got instead of the one asked for, which
// the notice names.
void acknowledgeSuccess(Kaeru& k, const std::string& numberedName = "") {
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice) << "no notice at the end of the run";
    EXPECT_EQ(notice.text(),
              messageLine(text::runFinished) +
                  (numberedName.empty()
                       ? ""
                       : "\r\n" + messageLine(text::numberedNameGiven) + numberedName));
    EXPECT_FALSE(showsIcon(notice));
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_TRUE(k.waitForStripLook(StripLook::active)) << "shows " << nameOf(k.stripLook());
    EXPECT_TRUE(waitUntil([&] { return windowText(k.main()) == messageLine(text::programTitle); }))
        << "the caption keeps " << windowText(k.main());
}

class SoundRun : public KaeruTest {
  protected:
    TempFolder data{"sound"};
};

TEST_F(SoundRun, TheReportNeverWritesOverTheFileJustRenamed) {
    auto& k = start();
    const std::string stem = reportName().substr(0, reportName().rfind('.'));
    const std::string ext = reportName().substr(reportName().rfind('.'));
    const std::string mine = k.folder() + "\\" + stem + ".log";
    {
        TempFolder scratch; // the user's file, put into the program folder
        MoveFileW(wideFromUtf8(scratch.file("f", "the user's own")).c_str(),
                  wideFromUtf8(mine).c_str());
    }
    ASSERT_EQ(readFile(mine), "the user's own");
    ASSERT_NO_FATAL_FAILURE(requestChange(k, mine, ext));
    ASSERT_NO_FATAL_FAILURE(acknowledgeSuccess(k, stem + "(2)" + ext));
    EXPECT_EQ(readFile(k.folder() + "\\" + stem + "(2)" + ext), "the user's own");
    EXPECT_EQ(readFile(reportPath(k)), reportLines("○", stem + ".log", stem + "(2)" + ext));
}

TEST_F(SoundRun, AFolderAtTheNewNameGivesTheNextNumber) {
    data.file("a.log\\inner.txt", "inner");
    const std::string file = data.file("a.txt", "mine");
    auto& k = start();
    ASSERT_NO_FATAL_FAILURE(requestChange(k, file, ".log"));
    ASSERT_NO_FATAL_FAILURE(acknowledgeSuccess(k, "a(2).log"));
    EXPECT_EQ(namesIn(data.path()), (Names{"a(2).log", "a.log"}));
    EXPECT_EQ(readFile(data.path() + "\\a(2).log"), "mine");
    EXPECT_EQ(readFile(data.path() + "\\a.log\\inner.txt"), "inner");
    EXPECT_EQ(readFile(reportPath(k)), reportLines("○", "a.txt", "a(2).log"));
}

TEST_F(SoundRun, AFileHeldOpenByAnotherProgramEndsWithTheFailureNotice) {
    const std::string file = data.file("a.txt", "held");
    // Open for reading only, without leave to delete or rename it.
    HANDLE held = CreateFileW(wideFromUtf8(file).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    auto& k = start();
    ASSERT_NO_FATAL_FAILURE(requestChange(k, file, ".log"));
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice) << "no notice at the end of the run";
    EXPECT_EQ(notice.text(), messageLine(text::someFailedNotice) + "\r\n" +
                                 messageLine(text::failedCountLabel) + "1" +
                                 messageLine(text::countUnit) + "\r\n" +
                                 messageLine(text::reportWrittenTo) + "\r\n" + reportPath(k));
    EXPECT_NE(notice.text(), messageLine(text::runFinished));
    EXPECT_TRUE(showsIcon(notice)) << "no warning icon";
    EXPECT_EQ(windowText(k.main()), "　" + messageLine(text::someFailedStatus));
    ASSERT_TRUE(notice.answer(idOk));
    CloseHandle(held);
    EXPECT_EQ(namesIn(data.path()), Names{"a.txt"});
    // The entry's third line says why, in the words of the system's error.
    EXPECT_EQ(readFile(reportPath(k)), cp932FromUtf8("×a.txt\r\n　a.log\r\n　" +
                                                     messageLine(text::reasonInUse) + "\r\n\r\n"));
}

// A new extension the file system would change: refused before anything
// changes.
struct RefusedExt {
    const char* name;
    const char* ext;
};

class ChangedByTheFileSystem : public KaeruTest, public testing::WithParamInterface<RefusedExt> {
  protected:
    TempFolder data{"refused"};
};

TEST_P(ChangedByTheFileSystem, IsRefusedAndTheFileStays) {
    const std::string ext = GetParam().ext;
    const std::string file = data.file("a.txt", "untouched");
    auto& k = start();
    Box notice = clickChange(k, file, ext);
    ASSERT_TRUE(notice) << "no notice";
    EXPECT_EQ(notice.text(),
              messageLine(text::trailingDotOrBlank) + "\r\n［.txt］→［" + ext + "］");
    EXPECT_EQ(notice.caption(), messageLine(text::programTitle));
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_TRUE(k.waitForStripLook(StripLook::active));
    EXPECT_EQ(k.text(extField), ext);
    EXPECT_EQ(namesIn(data.path()), Names{"a.txt"});
    EXPECT_EQ(readFile(file), "untouched");
    EXPECT_FALSE(fileExists(reportPath(k)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedByTheFileSystem,
    testing::Values(RefusedExt{"TrailingDot", ".log."}, RefusedExt{"TrailingBlank", ".log "},
                    RefusedExt{"LoneDot", "."}, RefusedExt{"OldExtensionAndDot", ".txt."}),
    [](const testing::TestParamInfo<RefusedExt>& info) { return std::string(info.param.name); });

// A close request of the window system sent while a run is under way: the
// program ends, but only after the report is on disk and the notice was
// answered.
enum class CloseWay { windowMenu, endOfSession };

void PrintTo(CloseWay way, std::ostream* os) {
    *os << (way == CloseWay::windowMenu ? "window menu" : "end of session");
}

class CloseDuringARun : public KaeruTest, public testing::WithParamInterface<CloseWay> {
  protected:
    TempFolder data{"closing"};
};

TEST_P(CloseDuringARun, EndsOnlyAfterTheReport) {
    // Many taken numbers: the number search yields and pauses many times.
    data.file("a.log", "taken");
    for (int n = 2; n <= 150; ++n)
        data.file("a(" + std::to_string(n) + ").log", "taken");
    const std::string file = data.file("a.txt", "mine");
    auto& k = start();
    ASSERT_NO_FATAL_FAILURE(requestChange(k, file, ".log"));
    // The run is under way now: its yields are where the request is seen.
    if (GetParam() == CloseWay::windowMenu) {
        ASSERT_TRUE(PostMessageW(k.main(), WM_SYSCOMMAND, SC_CLOSE, 0));
    } else {
        DWORD_PTR answer = 1;
        ASSERT_TRUE(SendMessageTimeoutW(k.main(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF,
                                        SMTO_NORMAL, 5000, &answer));
        EXPECT_EQ(answer, 0u) << "the session was let end during the run";
    }
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice) << "no notice (kaeru " << (k.running() ? "runs" : "has ended") << ")";
    EXPECT_EQ(notice.text(), messageLine(text::runFinished) + "\r\n" +
                                 messageLine(text::numberedNameGiven) + "a(151).log");
    EXPECT_EQ(readFile(data.path() + "\\a(151).log"), "mine");
    EXPECT_EQ(readFile(reportPath(k)), reportLines("○", "a.txt", "a(151).log"));
    EXPECT_TRUE(k.running());
    ASSERT_TRUE(notice.answer(idOk));
    DWORD status = 1234;
    EXPECT_TRUE(k.waitForExit(&status)) << "kaeru still runs after the run";
    EXPECT_EQ(status, 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseDuringARun,
                         testing::Values(CloseWay::windowMenu, CloseWay::endOfSession),
                         [](const testing::TestParamInfo<CloseWay>& info) {
                             return info.param == CloseWay::windowMenu ? "WindowMenu"
                                                                       : "EndOfSession";
                         });

// Names on their way in that a code page would turn into others. The yen
// sign (U+00A5) is not in code page 932, and the system's look-alike for it
// there is the backslash, which would name a\b.txt.
class NameOnItsWayIn : public KaeruTest {
  protected:
    TempFolder data{"yen"};
};

TEST_F(NameOnItsWayIn, AYenSignOnTheCommandLineIsRenamedAndTheBackslashNameLeft) {
    const std::string yen = data.file("a¥b.txt", "yen");
    const std::string other = data.file("a\\b.txt", "other");
    auto& k = start("\"" + yen + "\"");
    EXPECT_EQ(k.text(pathField), yen);
    ASSERT_NO_FATAL_FAILURE(requestChange(k, yen, ".log"));
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice) << "no closing notice";
    EXPECT_EQ(notice.text(), messageLine(text::runFinished));
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), (Names{"a", "a¥b.log"}));
    EXPECT_EQ(readFile(data.path() + "\\a¥b.log"), "yen");
    EXPECT_EQ(namesIn(data.path() + "\\a"), Names{"b.txt"});
    EXPECT_EQ(readFile(other), "other");
}

TEST_F(NameOnItsWayIn, AYenSignPickedInTheDialogIsTakenAsItIs) {
    const std::string yen = data.file("a¥b.txt", "yen");
    data.file("a\\b.txt", "other");
    auto& k = start();
    k.clickControl(browseButton);
    FileDialog dialog = k.waitForFileDialog();
    ASSERT_TRUE(dialog) << "no open-file dialog";
    dialog.typeName(yen);
    ASSERT_TRUE(dialog.open());
    EXPECT_TRUE(waitUntil([&] { return k.text(pathField) == yen; }))
        << "the path field shows " << k.text(pathField);
    EXPECT_TRUE(k.dialogs().empty()) << "a box came up for the name";
}

// A name that is not valid UTF-16 (a lone surrogate, which NTFS allows) is
// refused by name, shown with U+FFFD; the rest of the command line is taken.
TEST_F(NameOnItsWayIn, ALoneSurrogateOnTheCommandLineIsRefusedByName) {
    const std::string a = data.file("a.txt", "a");
    const std::string lone = data.path() + "\\x" + loneSurrogate + ".txt";
    auto& k = start("\"" + a + "\" \"" + lone + "\"");
    Box refusal = k.waitForBox();
    ASSERT_TRUE(refusal) << "no refusal";
    EXPECT_EQ(refusal.text(), messageLine(text::unhandledName) + "\r\n" + data.path() +
                                  "\\x\uFFFD.txt\r\n" +
                                  filled(messageLine(text::unhandledNamesSkipped), {"1"}));
    ASSERT_TRUE(refusal.answer(idOk));
    EXPECT_EQ(k.text(pathField), a);
}

// Started with a folder below the program's folder, written relative to it:
// that very folder is renamed, and the field shows its full path.
TEST_F(SoundRun, ARelativeFolderOnTheCommandLineIsTheOneRenamed) {
    data.file("sub\\inside.txt", "x");
    // The data folder lies beside the program's folder.
    const std::string dataName = data.path().substr(data.path().rfind('\\') + 1);
    auto& k = start("..\\" + dataName + "\\sub");
    ASSERT_TRUE(k.started());
    EXPECT_EQ(k.text(pathField), data.path() + "\\sub");
    k.typeInto(extField, ".bak");
    k.clickControl(changeButton);
    Box confirmation = k.waitForBox();
    ASSERT_TRUE(confirmation);
    ASSERT_TRUE(confirmation.answer(idYes));
    ASSERT_NO_FATAL_FAILURE(acknowledgeSuccess(k));
    EXPECT_EQ(namesIn(data.path()), Names{"sub.bak"});
    EXPECT_EQ(readFile(data.path() + "\\sub.bak\\inside.txt"), "x");
}

// A batch file in a folder of its own starts the program with a relative
// path: it names that folder's file, as in any program, and not the one of
// the same name beside the program.
TEST_F(SoundRun, ARelativeFileOnTheCommandLineIsOneOfTheFolderItWasStartedIn) {
    const std::string work = data.folder("work");
    data.file("work\\notes.txt", "work's");
    std::string programs;
    const FolderSpelling besideTheProgram = [&](const std::string& folder) {
        programs = folder + "\\notes.txt";
        const HANDLE file = CreateFileW(wideFromUtf8(programs).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(file, "program's", 9, &written, nullptr);
        CloseHandle(file);
        return folder;
    };
    auto& k = start("notes.txt", "", besideTheProgram, work);
    ASSERT_EQ(readFile(programs), "program's");
    EXPECT_EQ(k.text(pathField), work + "\\notes.txt");
    k.typeInto(extField, ".log");
    k.clickControl(changeButton);
    Box confirmation = k.waitForBox();
    ASSERT_TRUE(confirmation);
    ASSERT_TRUE(confirmation.answer(idYes));
    ASSERT_NO_FATAL_FAILURE(acknowledgeSuccess(k));
    EXPECT_EQ(namesIn(work), Names{"notes.log"});
    EXPECT_EQ(readFile(work + "\\notes.log"), "work's");
    EXPECT_EQ(readFile(programs), "program's");
    EXPECT_FALSE(fileExists(k.folder() + "\\notes.log"));
}

// An entry the undo could not put back: its report line says it was not
// put back, in the words of the system's error.
TEST_F(SoundRun, AnUndoOfAFileHeldOpenSaysItWasNotPutBack) {
    const std::string file = data.file("a.txt", "held");
    auto& k = start();
    ASSERT_NO_FATAL_FAILURE(requestChange(k, file, ".log"));
    ASSERT_NO_FATAL_FAILURE(acknowledgeSuccess(k));
    HANDLE held =
        CreateFileW(wideFromUtf8(data.path() + "\\a.log").c_str(), GENERIC_READ, FILE_SHARE_READ,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    Box question = k.askToUndo();
    ASSERT_TRUE(question) << "no undo question";
    ASSERT_TRUE(question.answer(idYes));
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice) << "no notice at the end of the undo";
    ASSERT_TRUE(notice.answer(idOk));
    CloseHandle(held);
    EXPECT_EQ(namesIn(data.path()), Names{"a.log"});
    EXPECT_EQ(
        readFile(reportPath(k)),
        cp932FromUtf8("×a.log\r\n　a.txt\r\n　" + messageLine(text::undoReasonInUse) + "\r\n\r\n"));
}

} // namespace
} // namespace e2e
