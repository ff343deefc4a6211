// A selection as one run, as users meet it: several files dropped on the
// program's icon (the command line), on its window, picked in the dialog,
// handed over by a second start of the program, or sent through 「送る」.

#include "tests/e2e/harness.h"
#include "tests/e2e/harness_internal.h"

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace e2e {
namespace {

using Names = std::vector<std::string>;

std::string replaced(std::string text, const std::string& mark, const std::string& by) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), by);
    return text;
}

// The one question for `names` (already in the order shown) to `ext`: the
// count, then the list of each name and the name it will get.
void expectCountQuestion(const Box& question, const Names& names, const std::string& ext) {
    EXPECT_EQ(question.text(), replaced(replaced(messageLine(text::selectionCount), "%1",
                                                 std::to_string(names.size())),
                                        "%2", "［" + ext + "］") +
                                   "\r\n\r\n" + messageLine(text::confirmChange));
    Names rows, expected;
    for (const ListRow& r : question.listRows())
        rows.push_back(r.oldName + " → " + r.newName);
    for (const std::string& n : names)
        expected.push_back(n + " → " + n.substr(0, n.rfind('.')) + ext);
    EXPECT_EQ(rows, expected);
}

// Types the extension, presses the change button and returns the question.
Box pressChange(Kaeru& k, const std::string& ext) {
    k.typeInto(extField, ext);
    k.clickControl(changeButton);
    Box question = k.waitForBox();
    EXPECT_TRUE(question) << "no question";
    return question;
}

// The same, the question answered with Yes: the box that follows.
Box pressChangeAndAgree(Kaeru& k, const std::string& ext) {
    Box question = pressChange(k, ext);
    if (!question || !question.answer(idYes)) return Box();
    return k.waitForBox();
}

std::string reportOf(const Kaeru& k) {
    return readFile(k.folder() + "\\" + messageLine(text::reportFileName));
}

// The 「送る」 items are the menu's last two; their keys S and D are the
// system's own too (S is サイズ変更, the size item), so they are reached from the end.
bool chooseFromMenuEnd(Kaeru& k, int fromEnd) {
    if (!k.openWindowMenu()) return false;
    for (int i = 0; i < fromEnd; ++i)
        pressKey(VK_UP);
    pressKey(VK_RETURN);
    return true;
}

// Main windows of the program's class of any process.
std::vector<HWND> programWindows() {
    std::vector<HWND> mains;
    EnumWindows(
        [](HWND h, LPARAM p) -> BOOL {
            if (IsWindowVisible(h) && classOf(h) == programClass && !GetParent(h))
                reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&mains));
    return mains;
}

std::string sendToShortcut() {
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_SENDTO, nullptr, SHGFP_TYPE_CURRENT, folder)))
        return {};
    return utf8FromWide(folder) + "\\" + messageLine(text::programTitle) + ".lnk";
}

// Where the shortcut at `path` leads, and its working folder.
bool resolveShortcut(const std::string& path, std::string& target, std::string& workingFolder) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW* link = nullptr;
    bool ok = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IShellLinkW, reinterpret_cast<void**>(&link)));
    IPersistFile* file = nullptr;
    if (ok) ok = SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)));
    if (ok) ok = SUCCEEDED(file->Load(wideFromUtf8(path).c_str(), STGM_READ));
    // The item id list holds the target whole; GetPath gives it under Wine
    // in the code page, a best fit for a folder such as `José`.
    wchar_t buffer[MAX_PATH] = {};
    PIDLIST_ABSOLUTE items = nullptr;
    if (ok) ok = link->GetIDList(&items) == S_OK && SHGetPathFromIDListW(items, buffer);
    if (items) CoTaskMemFree(items);
    if (ok) target = utf8FromWide(buffer);
    if (ok) ok = SUCCEEDED(link->GetWorkingDirectory(buffer, MAX_PATH));
    if (ok) workingFolder = utf8FromWide(buffer);
    if (file) file->Release();
    if (link) link->Release();
    CoUninitialize();
    return ok;
}

class Selection : public KaeruTest {
  protected:
    TempFolder data{"selection"};
};

// The whole road: from the icon, through the question and the run with a
// collision, to one report and an undo of both.
TEST_F(Selection, FromTheIconRenamedAsOneRunAndUndoneAsOne) {
    const std::string a = data.file("one\\a.txt", "a");
    const std::string b = data.file("two\\b.txt", "b");
    data.file("two\\b.csv", "taken");
    auto& k = start(a + " " + b);
    EXPECT_EQ(k.text(pathField), quoted({a, b}));

    Box question = pressChange(k, ".csv");
    ASSERT_TRUE(question) << "no count question";
    // b.csv is taken: the question counts the numbered name b will get, and
    // its row says so.
    EXPECT_EQ(question.text(), filled(messageLine(text::selectionCount), {"2", "［.csv］"}) +
                                   "\r\n" + filled(messageLine(text::numberedCount), {"1"}) +
                                   "\r\n\r\n" + messageLine(text::confirmChange));
    const std::vector<ListRow> rows = question.listRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].newName, "a.csv");
    EXPECT_EQ(rows[1].newName, "b(2).csv");
    EXPECT_EQ(rows[1].state, messageLine(text::numberedState));
    ASSERT_TRUE(question.answer(idYes));
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice) << "no closing notice";
    EXPECT_EQ(notice.text().rfind(messageLine(text::sameFolderFinished), 0), 0u) << notice.text();
    ASSERT_TRUE(notice.answer(idOk));

    EXPECT_EQ(namesIn(data.path() + "\\one"), Names{"a.csv"});
    EXPECT_EQ(namesIn(data.path() + "\\two"), (Names{"b(2).csv", "b.csv"}));
    const std::string report = reportOf(k);
    EXPECT_NE(report.find(cp932FromUtf8("○" + a + "\r\n　" + data.path() + "\\one\\a.csv\r\n")),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(cp932FromUtf8("○" + b + "\r\n　" + data.path() + "\\two\\b(2).csv\r\n")),
              std::string::npos)
        << report;

    ASSERT_TRUE(k.waitForStripLook(StripLook::active));
    Box undo = k.askToUndo();
    ASSERT_TRUE(undo) << "no undo question";
    ASSERT_TRUE(undo.answer(idYes));
    Box undone = k.waitForBox();
    ASSERT_TRUE(undone) << "no notice after the undo";
    ASSERT_TRUE(undone.answer(idOk));
    EXPECT_EQ(namesIn(data.path() + "\\one"), Names{"a.txt"});
    EXPECT_EQ(namesIn(data.path() + "\\two"), (Names{"b.csv", "b.txt"}));
    EXPECT_EQ(readFile(data.path() + "\\two\\b.txt"), "b");
}

// Explorer quotes the paths that hold blanks.
TEST_F(Selection, PathsWithBlanksQuotedOnTheCommandLine) {
    const std::string a = data.file("my files\\a b.txt");
    const std::string b = data.file("my files\\c d.txt");
    const std::string c = data.file("e.txt");
    auto& k = start("\"" + a + "\" " + c + " \"" + b + "\"");
    EXPECT_EQ(k.text(pathField), quoted({a, c, b}));
    Box question = pressChange(k, ".md");
    ASSERT_TRUE(question);
    expectCountQuestion(question, {"a b.txt", "e.txt", "c d.txt"}, ".md");
    ASSERT_TRUE(question.answer(idYes));
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice);
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path() + "\\my files"), (Names{"a b.md", "c d.md"}));
    EXPECT_TRUE(fileExists(data.path() + "\\e.md"));
}

// A root quoted as Explorer quotes it ("Z:\") before a file: the root is left
// out, the file is taken.
TEST_F(Selection, ADriveRootBeforeAFileOnTheCommandLine) {
    const std::string a = data.file("a.txt");
    auto& k = start("\"" + a.substr(0, 3) + "\" \"" + a + "\"");
    EXPECT_EQ(k.text(pathField), a);
    Box notice = pressChangeAndAgree(k, ".md");
    ASSERT_TRUE(notice) << "no closing notice";
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), Names{"a.md"});
}

// A launcher's blank after the one quoted path, or a second blank after the
// program's name, is no part of the path.
TEST_F(Selection, BlanksAroundOneQuotedPathOnTheCommandLine) {
    const std::string a = data.file("my notes.txt");
    for (const std::string& line : {"\"" + a + "\" ", " \"" + a + "\""}) {
        auto& k = start(line);
        EXPECT_EQ(k.text(pathField), a) << "from [" << line << "]";
        k.kill();
    }
}

// Pasted with Ctrl+V into the path field, which holds its hint.
void pasteIntoPathField(Kaeru& k, const std::string& text) {
    ASSERT_TRUE(putOnClipboard(text));
    ASSERT_TRUE(physicalClick(k.controlCentre(pathField)));
    ASSERT_TRUE(physicalKeys({"key ctrl+v"}));
}

// Explorer's 「パスとしてコピー」 quotes each path, one a line: one such path
// is that path, lines of them are a selection.
TEST_F(Selection, PathsCopiedAsPathsArePastedAsOneOrASelection) {
    const std::string a = data.file("my notes.txt");
    const std::string b = data.file("b c.txt");
    const std::string c = data.file("d.txt");
    auto& k = start();
    ASSERT_NO_FATAL_FAILURE(pasteIntoPathField(k, "\"" + a + "\""));
    ASSERT_TRUE(waitUntil([&] { return k.text(pathField) == "\"" + a + "\""; }))
        << "the path field shows " << k.text(pathField);
    Box notice = pressChangeAndAgree(k, ".md");
    ASSERT_TRUE(notice) << "no closing notice";
    EXPECT_EQ(notice.text().rfind(messageLine(text::runFinished), 0), 0u) << notice.text();
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), (Names{"b c.txt", "d.txt", "my notes.md"}));

    ASSERT_NO_FATAL_FAILURE(pasteIntoPathField(k, "\"" + b + "\"\r\n\"" + c + "\"\r\n"));
    ASSERT_TRUE(waitUntil([&] {
        return k.text(pathField) == quoted({b, c});
    })) << "the path field shows "
        << k.text(pathField);
    Box question = pressChange(k, ".csv");
    ASSERT_TRUE(question) << "no count question";
    expectCountQuestion(question, {"b c.txt", "d.txt"}, ".csv");
    ASSERT_TRUE(question.answer(idYes));
    Box after = k.waitForBox();
    ASSERT_TRUE(after) << "no closing notice";
    ASSERT_TRUE(after.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), (Names{"b c.csv", "d.csv", "my notes.md"}));
}

// A pasted name outside code page 932 is taken as it is, never as a
// look-alike spelling (café as cafe) that names another file: alone or
// among lines of paths.
TEST_F(Selection, APastedNameOutsideTheCodePageIsTakenAsItIs) {
    const std::string accented = data.file("café.txt", "accented");
    const std::string plain = data.file("cafe.txt", "plain");
    const std::string other = data.file("b.txt", "b");
    auto& k = start();
    ASSERT_NO_FATAL_FAILURE(pasteIntoPathField(k, accented));
    ASSERT_TRUE(waitUntil([&] { return k.text(pathField) == accented; }))
        << "the path field shows " << k.text(pathField);

    k.typeInto(pathField, "");
    ASSERT_NO_FATAL_FAILURE(pasteIntoPathField(k, "\"" + accented + "\"\r\n" + other + "\r\n"));
    ASSERT_TRUE(waitUntil([&] {
        return k.text(pathField) == quoted({accented, other});
    })) << "the path field shows "
        << k.text(pathField);
    EXPECT_TRUE(k.dialogs().empty()) << "a box came up for the paste";
    Box notice = pressChangeAndAgree(k, ".md");
    ASSERT_TRUE(notice) << "no closing notice";
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), (Names{"b.md", "cafe.txt", "café.md"}));
    EXPECT_EQ(readFile(data.path() + "\\café.md"), "accented");
    EXPECT_EQ(readFile(plain), "plain");
}

// A typed character outside code page 932 is not read as a look-alike
// either (é as e, naming cafe.txt beside café.txt; ¥ as the backslash,
// naming b.txt in the folder a): the very entry typed is renamed, and such a
// character is taken in an extension as well.
TEST_F(Selection, ATypedCharacterOutsideTheCodePageIsNoLookAlike) {
    data.file("café.txt", "accented");
    const std::string plain = data.file("cafe.txt", "plain");
    data.file("a¥b.txt", "yen");
    const std::string inner = data.file("a\\b.txt", "inner");
    data.file("x.txt");
    struct Typed {
        const char* name;
        std::string path;
        std::string ext;
    };
    const Typed cases[] = {
        {"accented letter", data.path() + "\\café.txt", ".md"},
        {"yen sign", data.path() + "\\a¥b.txt", ".md"},
        {"in the extension", data.path() + "\\x.txt", ".é"},
    };
    auto& k = start();
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(requestChange(k, c.path, c.ext));
        Box notice = k.waitForBox();
        ASSERT_TRUE(notice) << "no closing notice";
        EXPECT_EQ(notice.text(), messageLine(text::runFinished));
        ASSERT_TRUE(notice.answer(idOk));
    }
    EXPECT_EQ(namesIn(data.path()), (Names{"a", "a¥b.md", "cafe.txt", "café.md", "x.é"}));
    EXPECT_EQ(readFile(data.path() + "\\café.md"), "accented");
    EXPECT_EQ(readFile(plain), "plain");
    EXPECT_EQ(readFile(inner), "inner");
}

TEST_F(Selection, ARealDropOfThreeFilesGivesASelectionOfThree) {
    const Names files{data.file("表示.txt"), data.file("b.txt"), data.folder("写真")};
    auto& k = start();
    ASSERT_TRUE(dropOnto(k.onPanel(140, 100), files));
    EXPECT_TRUE(waitUntil([&] { return k.text(pathField) == quoted(files); }))
        << "the path field shows " << k.text(pathField);
    EXPECT_TRUE(k.dialogs().empty());
}

// Far past the 255 bytes of a single path: dropped, or typed by hand.
TEST_F(Selection, ALongSelectionIsHeldWhole) {
    Names files;
    for (int i = 0; i < 12; ++i)
        files.push_back(
            data.file("a long name for a file of the selection " + std::to_string(i) + ".txt"));
    auto& k = start();
    ASSERT_TRUE(dropOnto(k.onPanel(140, 100), files));
    EXPECT_TRUE(waitUntil([&] { return k.text(pathField) == quoted(files); }))
        << "the path field shows " << k.text(pathField);
    const Names typed(files.begin(), files.begin() + 5);
    k.typeInto(pathField, quoted(typed));
    EXPECT_EQ(k.text(pathField), quoted(typed));
    Box question = pressChange(k, ".md");
    ASSERT_TRUE(question) << "no count question";
    ASSERT_TRUE(question.answer(idYes));
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice);
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_TRUE(fileExists(data.path() + "\\a long name for a file of the selection 4.md"));
    EXPECT_TRUE(fileExists(data.path() + "\\a long name for a file of the selection 5.txt"));
}

TEST_F(Selection, SeveralPickedInTheDialog) {
    const std::string a = data.file("a.txt");
    const std::string b = data.file("b.txt");
    auto& k = start();
    k.clickControl(browseButton);
    FileDialog dialog = k.waitForFileDialog();
    ASSERT_TRUE(dialog) << "no open-file dialog";
    dialog.typeName(data.path() + "\\"); // Open on a folder goes into it
    pressKey(VK_RETURN);
    settle(1000);
    ASSERT_TRUE(IsWindowVisible(dialog.hwnd()));
    dialog.typeName("\"a.txt\" \"b.txt\"");
    ASSERT_TRUE(dialog.open());
    EXPECT_TRUE(waitUntil([&] {
        return k.text(pathField) == quoted({a, b});
    })) << "the path field shows "
        << k.text(pathField);
}

TEST_F(Selection, AMissingEntryIsNamedAndNothingChanges) {
    const std::string a = data.file("a.txt");
    const std::string gone = data.path() + "\\gone.txt";
    const std::string b = data.file("b.txt");
    auto& k = start();
    k.typeInto(pathField, quoted({a, gone, b}));
    Box refusal = pressChange(k, ".csv");
    ASSERT_TRUE(refusal) << "no refusal";
    EXPECT_EQ(refusal.text(), messageLine(text::selectionMissing) + "\r\n\r\n" + gone);
    ASSERT_TRUE(refusal.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), (Names{"a.txt", "b.txt"}));
    EXPECT_EQ(k.text(pathField), quoted({a, gone, b}));
}

TEST_F(Selection, TheSameFolderBoxWithASelectionIsRefused) {
    const std::string a = data.file("a.txt");
    const std::string b = data.file("b.txt");
    auto& k = start(a + " " + b);
    k.clickControl(sameFolderBox);
    ASSERT_TRUE(waitUntil([&] { return checkState(k.control(sameFolderBox)) == 1; }));
    Box refusal = pressChange(k, ".csv");
    ASSERT_TRUE(refusal) << "no refusal";
    EXPECT_EQ(refusal.text(), messageLine(text::selectionWithSameFolder));
    ASSERT_TRUE(refusal.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), (Names{"a.txt", "b.txt"}));
}

// A second start from the same folder hands its paths to the first and ends
// without a window; the first comes to the front with them in its field.
TEST_F(Selection, ASecondStartFromTheSameFolderHandsItsPathsToTheFirst) {
    const std::string a = data.file("a.txt");
    const std::string b = data.file("b c.txt");
    auto& k = start();
    ASSERT_EQ(programWindows().size(), 1u);

    HANDLE second = startAgain(k.folder(), "\"" + a + "\"");
    ASSERT_TRUE(second);
    EXPECT_EQ(WaitForSingleObject(second, 15000), WAIT_OBJECT_0) << "the second copy runs on";
    DWORD status = 99;
    GetExitCodeProcess(second, &status);
    CloseHandle(second);
    EXPECT_EQ(status, 0u);
    EXPECT_TRUE(waitUntil([&] { return k.text(pathField) == a; }))
        << "the path field shows " << k.text(pathField);
    EXPECT_EQ(programWindows().size(), 1u);
    EXPECT_TRUE(waitUntil([&] { return k.ownsForeground(); })) << "the first is not in front";

    // Two paths, as Explorer gives them: a selection.
    second = startAgain(k.folder(), a + " \"" + b + "\"");
    ASSERT_TRUE(second);
    EXPECT_EQ(WaitForSingleObject(second, 15000), WAIT_OBJECT_0);
    CloseHandle(second);
    EXPECT_TRUE(waitUntil([&] {
        return k.text(pathField) == quoted({a, b});
    })) << "the path field shows "
        << k.text(pathField);
    EXPECT_EQ(programWindows().size(), 1u);
    EXPECT_TRUE(k.running());
}

// A second copy hands over a name outside code page 932 whole; the first
// renames it, and its report writes "?" for each character the code page
// lacks.
TEST_F(Selection, ANameOutsideTheCodePageIsHandedOverWhole) {
    const std::string korean = data.file("한국.txt", "k");
    auto& k = start();
    HANDLE second = startAgain(k.folder(), "\"" + korean + "\"");
    ASSERT_TRUE(second);
    EXPECT_EQ(WaitForSingleObject(second, 15000), WAIT_OBJECT_0) << "the second copy runs on";
    CloseHandle(second);
    ASSERT_TRUE(waitUntil([&] { return k.text(pathField) == korean; }))
        << "the path field shows " << k.text(pathField);
    EXPECT_TRUE(k.dialogs().empty()) << "a box came up for the hand-over";
    Box notice = pressChangeAndAgree(k, ".log");
    ASSERT_TRUE(notice) << "no closing notice";
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), Names{"한국.log"});
    EXPECT_EQ(readFile(data.path() + "\\한국.log"), "k");
    EXPECT_EQ(reportOf(k),
              cp932FromUtf8("○") + "??.txt\r\n" + cp932FromUtf8("　") + "??.log\r\n\r\n");
}

// A name that is not valid UTF-16 (a lone surrogate) is handed over as it
// is, and the copy that runs refuses it by name, shown with U+FFFD.
TEST_F(Selection, ANameThatIsNotValidUtf16IsHandedOverAndRefusedByName) {
    const std::string lone = data.path() + "\\x" + loneSurrogate + ".txt";
    auto& k = start();
    HANDLE second = startAgain(k.folder(), "\"" + lone + "\"");
    ASSERT_TRUE(second);
    EXPECT_EQ(WaitForSingleObject(second, 15000), WAIT_OBJECT_0) << "the second copy runs on";
    CloseHandle(second);
    Box refusal = k.waitForBox();
    ASSERT_TRUE(refusal) << "no refusal";
    EXPECT_EQ(refusal.text(), messageLine(text::unhandledName) + "\r\n" + data.path() +
                                  "\\x\uFFFD.txt\r\n" +
                                  filled(messageLine(text::unhandledNamesSkipped), {"1"}));
    ASSERT_TRUE(refusal.answer(idOk));
    EXPECT_EQ(k.text(pathField), messageLine(text::pathPrompt));
}

// A hand-over while a run's notice is up reaches the field once the run is
// over; the run renames what it was asked to.
TEST_F(Selection, AHandOverDuringARunWaitsForItsEnd) {
    const std::string a = data.file("a.txt");
    const std::string later = data.file("later.txt");
    auto& k = start();
    k.typeInto(pathField, a);
    Box notice = pressChangeAndAgree(k, ".log");
    ASSERT_TRUE(notice) << "no closing notice";
    HANDLE second = startAgain(k.folder(), later);
    ASSERT_TRUE(second);
    EXPECT_EQ(WaitForSingleObject(second, 15000), WAIT_OBJECT_0);
    CloseHandle(second);
    settle(500);
    EXPECT_TRUE(IsWindow(notice.hwnd()));
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_TRUE(waitUntil([&] { return k.text(pathField) == later; }))
        << "the path field shows " << k.text(pathField);
    EXPECT_EQ(namesIn(data.path()), (Names{"a.log", "later.txt"}));
}

// A second start while the first copy's window was closed during its
// question (the close waits for the run): the second copy waits for the
// first to end, however long the question stays, and only then opens its
// window, so two copies never run beside each other on one journal.
TEST_F(Selection, ASecondStartWaitsForACopyThatEndsAfterItsQuestion) {
    const std::string a = data.file("a.txt");
    const std::string b = data.file("b.txt");
    auto& k = start();
    Box question = clickChange(k, quoted({a, b}), ".log");
    ASSERT_TRUE(question) << "no question";
    ASSERT_TRUE(isChangeQuestion(question)) << question.text();
    DWORD_PTR result = 0;
    ASSERT_TRUE(
        SendMessageTimeoutW(k.main(), WM_SYSCOMMAND, SC_CLOSE, 0, SMTO_NORMAL, 5000, &result));

    HANDLE second = startAgain(k.folder(), "");
    ASSERT_TRUE(second);
    const DWORD secondId = GetProcessId(second);
    struct Ender {
        HANDLE process;
        ~Ender() {
            if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT) TerminateProcess(process, 1);
            CloseHandle(process);
        }
    } ender{second};
    const auto windowOf = [](DWORD pid) -> HWND {
        for (HWND main : programWindows()) {
            DWORD owner = 0;
            GetWindowThreadProcessId(main, &owner);
            if (owner == pid) return main;
        }
        return nullptr;
    };
    // Longer than any wait of a hand-over: the question is still up.
    EXPECT_FALSE(waitUntil([&] { return windowOf(secondId) != nullptr; }, 15000))
        << "the second copy opened its window beside the first";
    EXPECT_EQ(WaitForSingleObject(second, 0), static_cast<DWORD>(WAIT_TIMEOUT))
        << "the second copy ended instead of waiting";
    EXPECT_TRUE(IsWindow(question.hwnd()));

    ASSERT_TRUE(question.answer(idYes));
    Box notice = k.waitForBox(20000);
    ASSERT_TRUE(notice) << "no closing notice";
    EXPECT_EQ(windowOf(secondId), nullptr);
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_TRUE(k.waitForExit(nullptr)) << "the first copy runs on after its run";
    // The close stopped the run before its first entry.
    EXPECT_EQ(namesIn(data.path()), (Names{"a.txt", "b.txt"}));
    const HWND later = [&] {
        HWND found = nullptr;
        waitUntil([&] { return (found = windowOf(secondId)) != nullptr; }, 20000);
        return found;
    }();
    ASSERT_TRUE(later) << "the second copy never opened its window";
    PostMessageW(later, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(WaitForSingleObject(second, 15000), WAIT_OBJECT_0);
}

// Two later starts while the first copy's window was closed during its
// question: once the first ends, only one of them opens its window, and the
// other hands its path to that one and ends.
TEST_F(Selection, TwoStartsWaitingForAnEndingCopyOpenOneWindow) {
    const std::string a = data.file("a.txt");
    const std::string b = data.file("b.txt");
    auto& k = start();
    Box question = clickChange(k, quoted({a, b}), ".log");
    ASSERT_TRUE(question) << "no question";
    ASSERT_TRUE(isChangeQuestion(question)) << question.text();
    DWORD_PTR result = 0;
    ASSERT_TRUE(
        SendMessageTimeoutW(k.main(), WM_SYSCOMMAND, SC_CLOSE, 0, SMTO_NORMAL, 5000, &result));

    struct Later {
        HANDLE process;
        ~Later() {
            if (process && WaitForSingleObject(process, 0) == WAIT_TIMEOUT)
                TerminateProcess(process, 1);
            if (process) CloseHandle(process);
        }
    };
    Later second{startAgain(k.folder(), "\"" + data.file("c.txt") + "\"")};
    Later third{startAgain(k.folder(), "\"" + data.file("d.txt") + "\"")};
    ASSERT_TRUE(second.process && third.process);
    const auto windowsOf = [](HANDLE process) {
        std::size_t n = 0;
        for (HWND main : programWindows()) {
            DWORD owner = 0;
            GetWindowThreadProcessId(main, &owner);
            n += owner == GetProcessId(process);
        }
        return n;
    };
    // Both wait while the question stays.
    settle(3000);
    ASSERT_EQ(windowsOf(second.process) + windowsOf(third.process), 0u);

    ASSERT_TRUE(question.answer(idNo));
    Box notice = k.waitForBox(20000);
    if (notice) notice.answer(idOk);
    ASSERT_TRUE(k.waitForExit(nullptr)) << "the first copy runs on";
    ASSERT_TRUE(
        waitUntil([&] { return windowsOf(second.process) + windowsOf(third.process) > 0; }, 20000))
        << "neither later copy opened its window";
    // The one without a window hands its path over and ends.
    const bool secondHolds = windowsOf(second.process) > 0;
    HANDLE other = secondHolds ? third.process : second.process;
    EXPECT_EQ(WaitForSingleObject(other, 20000), WAIT_OBJECT_0)
        << "the other copy neither ended nor handed its path over";
    EXPECT_EQ(windowsOf(other), 0u) << "two copies run from one program folder";
    HANDLE holder = secondHolds ? second.process : third.process;
    for (HWND main : programWindows()) {
        DWORD owner = 0;
        GetWindowThreadProcessId(main, &owner);
        if (owner == GetProcessId(holder)) PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    EXPECT_EQ(WaitForSingleObject(holder, 15000), WAIT_OBJECT_0);
    EXPECT_EQ(namesIn(data.path()), (Names{"a.txt", "b.txt", "c.txt", "d.txt"}));
}

// A relative path given to a second start names what that copy found (here
// in the program folder, its current folder), not what the first copy's
// current folder holds, which a run may have moved.
TEST_F(Selection, ARelativePathHandedOverNamesWhatTheSecondCopyFound) {
    auto& k = start();
    {
        TempFolder scratch;
        ASSERT_TRUE(MoveFileW(wideFromUtf8(scratch.file("a.txt", "found")).c_str(),
                              wideFromUtf8(k.folder() + "\\a.txt").c_str()));
    }
    data.file("other\\a.txt", "other");
    k.typeInto(pathField, data.file("other\\b.txt"));
    Box notice = pressChangeAndAgree(k, ".log");
    ASSERT_TRUE(notice) << "no closing notice";
    ASSERT_TRUE(notice.answer(idOk));

    HANDLE second = startAgain(k.folder(), "a.txt");
    ASSERT_TRUE(second);
    EXPECT_EQ(WaitForSingleObject(second, 15000), WAIT_OBJECT_0);
    CloseHandle(second);
    const std::string found = k.folder() + "\\a.txt";
    ASSERT_TRUE(waitUntil([&] { return k.text(pathField) == found; }))
        << "the path field shows " << k.text(pathField);
    Box after = pressChangeAndAgree(k, ".md");
    ASSERT_TRUE(after) << "no closing notice";
    ASSERT_TRUE(after.answer(idOk));
    EXPECT_EQ(readFile(k.folder() + "\\a.md"), "found");
    EXPECT_EQ(namesIn(data.path() + "\\other"), (Names{"a.txt", "b.log"}));
}

// The path field in the main window of process `pid`; null while it has none.
HWND pathFieldOf(DWORD pid) {
    for (HWND main : programWindows()) {
        DWORD owner = 0;
        GetWindowThreadProcessId(main, &owner);
        if (owner != pid) continue;
        for (HWND field : descendants(main, 100 + pathField, "Edit"))
            return field;
    }
    return nullptr;
}

// The quoted parts of a selection's text, sorted.
Names partsOf(std::string text) {
    Names parts;
    for (std::size_t open = text.find('"'); open != std::string::npos;) {
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        parts.push_back(text.substr(open + 1, close - open - 1));
        open = text.find('"', close + 1);
    }
    std::sort(parts.begin(), parts.end());
    return parts;
}

// Copies started one after the other from the driver; each ends when the
// object goes.
struct Copies {
    std::vector<HANDLE> processes;
    ~Copies() {
        for (HANDLE p : processes) {
            TerminateProcess(p, 99);
            WaitForSingleObject(p, 10000);
            CloseHandle(p);
        }
    }
    std::vector<HANDLE> running() const {
        std::vector<HANDLE> left;
        for (HANDLE p : processes)
            if (WaitForSingleObject(p, 0) == WAIT_TIMEOUT) left.push_back(p);
        return left;
    }
};

// 「プログラムから開く」 on three files starts three copies at once, one file
// each: one window remains, with the three as one selection.
TEST_F(Selection, ThreeCopiesStartedTogetherGiveOneSelection) {
    const Names files{data.file("a.txt"), data.file("b.txt"), data.file("c d.txt")};
    auto& k = start();
    const std::string folder = k.folder();
    k.kill();
    Copies copies;
    for (const std::string& file : files) {
        HANDLE process = startAgain(folder, "\"" + file + "\"");
        ASSERT_TRUE(process);
        copies.processes.push_back(process);
    }
    ASSERT_TRUE(waitUntil([&] { return copies.running().size() == 1; }, 30000))
        << copies.running().size() << " copies run";
    for (HANDLE p : copies.processes) {
        DWORD status = 99;
        if (GetExitCodeProcess(p, &status) && status != STILL_ACTIVE) {
            EXPECT_EQ(status, 0u);
        }
    }
    const DWORD holder = GetProcessId(copies.running().front());
    ASSERT_TRUE(waitUntil([&] { return pathFieldOf(holder) != nullptr; }, 20000)) << "no window";
    Names sorted = files;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_TRUE(waitUntil([&] { return partsOf(windowText(pathFieldOf(holder))) == sorted; }))
        << "the path field shows " << windowText(pathFieldOf(holder));
    EXPECT_EQ(programWindows().size(), 1u);
}

// A copy that is ending (a close waits for the run under way) takes no
// hand-over: the later copy opens its own window once that one has ended.
TEST_F(Selection, ACopyThatIsEndingTakesNoHandOver) {
    data.file("a.log", "taken");
    for (int n = 2; n <= 150; ++n)
        data.file("a(" + std::to_string(n) + ").log", "taken");
    const std::string file = data.file("a.txt", "mine");
    const std::string later = data.file("later.txt");
    auto& k = start();
    ASSERT_NO_FATAL_FAILURE(requestChange(k, file, ".log"));
    ASSERT_TRUE(PostMessageW(k.main(), WM_SYSCOMMAND, SC_CLOSE, 0));
    Box notice = k.waitForBox(15000);
    ASSERT_TRUE(notice) << "no notice";

    Copies copies;
    copies.processes.push_back(startAgain(k.folder(), later));
    ASSERT_TRUE(copies.processes.front());
    // Today's fault: the hand-over is taken, and the later copy ends.
    EXPECT_FALSE(waitUntil([&] { return copies.running().empty(); }, 3000))
        << "the later copy ended while the first was ending";
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_TRUE(k.waitForExit(nullptr)) << "the first copy runs on";
    const DWORD pid = GetProcessId(copies.processes.front());
    ASSERT_TRUE(waitUntil([&] { return pathFieldOf(pid) != nullptr; }, 20000))
        << "the later copy opened no window";
    EXPECT_TRUE(waitUntil([&] { return windowText(pathFieldOf(pid)) == later; }))
        << "the path field shows " << windowText(pathFieldOf(pid));
}

TEST_F(Selection, CopiesFromDifferentFoldersStayIndependent) {
    auto& k = start();
    Kaeru other;
    ASSERT_TRUE(other.started()) << "a copy from another folder did not come up";
    EXPECT_EQ(programWindows().size(), 2u);
    EXPECT_TRUE(k.running());
}

TEST_F(Selection, TheSendToItemsMakeAndRemoveTheShortcut) {
    const std::string shortcut = sendToShortcut();
    ASSERT_FALSE(shortcut.empty());
    DeleteFileW(wideFromUtf8(shortcut).c_str());
    auto& k = start();

    ASSERT_TRUE(chooseFromMenuEnd(k, 2));
    EXPECT_TRUE(waitUntil([&] { return fileExists(shortcut); })) << "no " << shortcut;
    std::string target, workingFolder;
    ASSERT_TRUE(resolveShortcut(shortcut, target, workingFolder));
    EXPECT_EQ(target, k.folder() + "\\kaeru.exe");
    EXPECT_EQ(workingFolder, k.folder());

    // Only the item that applies is enabled: adding again does nothing (a
    // read-only shortcut would make it fail with a notice).
    SetFileAttributesW(wideFromUtf8(shortcut).c_str(), FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(chooseFromMenuEnd(k, 2));
    settle(500);
    k.closeWindowMenu();
    EXPECT_TRUE(k.dialogs().empty()) << "adding what is there was offered";
    SetFileAttributesW(wideFromUtf8(shortcut).c_str(), FILE_ATTRIBUTE_NORMAL);

    ASSERT_TRUE(chooseFromMenuEnd(k, 1));
    EXPECT_TRUE(waitUntil([&] { return !fileExists(shortcut); })) << "still there: " << shortcut;
    ASSERT_TRUE(chooseFromMenuEnd(k, 1));
    settle(500);
    k.closeWindowMenu();
    EXPECT_TRUE(k.dialogs().empty()) << "removing what is not there was offered";
    DeleteFileW(wideFromUtf8(shortcut).c_str());
}

// A file of the user's by the shortcut's name is not the program's: removing
// is not offered and leaves it; adding makes the shortcut by the next name.
TEST_F(Selection, TheSendToItemsLeaveAUsersOwnFileOfThatName) {
    const std::string mine = sendToShortcut();
    ASSERT_FALSE(mine.empty());
    const std::string numbered = mine.substr(0, mine.size() - 4) + "(2).lnk";
    DeleteFileW(wideFromUtf8(numbered).c_str());
    {
        TempFolder scratch;
        DeleteFileW(wideFromUtf8(mine).c_str());
        ASSERT_TRUE(MoveFileW(wideFromUtf8(scratch.file("mine.lnk", "mine")).c_str(),
                              wideFromUtf8(mine).c_str()));
    }
    auto& k = start();

    ASSERT_TRUE(chooseFromMenuEnd(k, 1));
    settle(500);
    k.closeWindowMenu();
    EXPECT_TRUE(k.dialogs().empty()) << "removing what is not the program's was offered";

    ASSERT_TRUE(chooseFromMenuEnd(k, 2));
    EXPECT_TRUE(waitUntil([&] { return fileExists(numbered); })) << "no " << numbered;
    EXPECT_EQ(readFile(mine), "mine");
    std::string target, workingFolder;
    EXPECT_TRUE(resolveShortcut(numbered, target, workingFolder));
    EXPECT_EQ(target, k.folder() + "\\kaeru.exe");

    ASSERT_TRUE(chooseFromMenuEnd(k, 1));
    EXPECT_TRUE(waitUntil([&] { return !fileExists(numbered); })) << "still there: " << numbered;
    EXPECT_EQ(readFile(mine), "mine");
    EXPECT_TRUE(k.dialogs().empty());
    DeleteFileW(wideFromUtf8(mine).c_str());
    DeleteFileW(wideFromUtf8(numbered).c_str());
}

// Each item of the window menu has a key of its own that the system's items
// do not take (nor Wine's own item, Wine について(A)): one press of it
// chooses the item.
TEST_F(Selection, TheSendToItemsAreChosenByOneKeyEach) {
    ASSERT_TRUE(physicalInputAvailable()) << "needs xdotool for keys the X server sees";
    const std::string shortcut = sendToShortcut();
    ASSERT_FALSE(shortcut.empty());
    DeleteFileW(wideFromUtf8(shortcut).c_str());
    auto& k = start();

    ASSERT_TRUE(physicalKeys({"key shift+F10"}));
    ASSERT_TRUE(waitUntil([&] { return k.windowMenuOpen(); })) << "no window menu";
    ASSERT_TRUE(physicalKeys({"key t"}));
    EXPECT_TRUE(waitUntil([&] { return fileExists(shortcut); })) << "T did not add " << shortcut;
    EXPECT_TRUE(waitUntil([&] { return !k.windowMenuOpen(); })) << "the menu stayed open";

    ASSERT_TRUE(physicalKeys({"key shift+F10"}));
    ASSERT_TRUE(waitUntil([&] { return k.windowMenuOpen(); })) << "no window menu";
    ASSERT_TRUE(physicalKeys({"key d"}));
    EXPECT_TRUE(waitUntil([&] { return !fileExists(shortcut); })) << "D did not remove it";
    EXPECT_TRUE(waitUntil([&] { return !k.windowMenuOpen(); })) << "the menu stayed open";
    EXPECT_TRUE(k.dialogs().empty()) << "a key chose another item as well";
    DeleteFileW(wideFromUtf8(shortcut).c_str());
}

// From a folder whose name the code page cannot hold (José), the shortcut
// made leads to the program by its real path, its folder whole, is known for
// the program's own, and is taken out again.
TEST_F(Selection, TheSendToShortcutOfAProgramInAFolderTheCodePageCannotHold) {
    const std::string shortcut = sendToShortcut();
    ASSERT_FALSE(shortcut.empty());
    DeleteFileW(wideFromUtf8(shortcut).c_str());
    auto& k = start("", "José");
    ASSERT_TRUE(chooseFromMenuEnd(k, 2));
    ASSERT_TRUE(waitUntil([&] { return fileExists(shortcut); })) << "no " << shortcut;
    std::string target, workingFolder;
    EXPECT_TRUE(resolveShortcut(shortcut, target, workingFolder));
    EXPECT_EQ(target, k.folder() + "\\kaeru.exe");
    EXPECT_EQ(workingFolder, k.folder());
    ASSERT_TRUE(chooseFromMenuEnd(k, 1));
    EXPECT_TRUE(waitUntil([&] { return !fileExists(shortcut); })) << "still there: " << shortcut;
    DeleteFileW(wideFromUtf8(shortcut).c_str());
}

} // namespace
} // namespace e2e
