// The same-folder mode as a user meets it: tick the box, name one file of a
// folder, change its extension, see the count, answer it; then the files on
// disk, the report and the closing notice.

#include "tests/e2e/harness.h"

#include <algorithm>
#include <string>
#include <vector>

namespace e2e {
namespace {

using Names = std::vector<std::string>;

// In the order namesIn gives them.
Names sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

class SameFolderMode : public KaeruTest {
  protected:
    TempFolder data{"same"};

    void SetUp() override {
        KaeruTest::SetUp();
        for (const std::string name : {"a.txt", "b.txt", "表示.txt", "ソ.TXT"})
            data.file(name, "content of " + name);
        data.file("other.doc", "doc");
        data.folder("folder.txt"); // a folder: the run changes files only
    }

    // Ticks the box, picks a.txt with the browse dialog or types its path,
    // types the extension, confirms and waits for the count.
    Box askForTheCount(Kaeru& k, const std::string& ext, bool browse = false) {
        const HWND box = k.control(sameFolderBox);
        EXPECT_TRUE(IsWindowEnabled(box));
        k.clickControl(sameFolderBox);
        EXPECT_TRUE(waitUntil([&] { return checkState(box) == 1; })) << "the box is not ticked";
        const std::string file = data.path() + "\\a.txt";
        if (browse) {
            k.clickControl(browseButton);
            FileDialog dialog = k.waitForFileDialog();
            EXPECT_TRUE(dialog) << "no open-file dialog";
            if (!dialog) return Box();
            dialog.typeName(file);
            EXPECT_TRUE(dialog.open());
            EXPECT_TRUE(waitUntil([&] { return k.text(pathField) == file; }));
        } else {
            k.typeInto(pathField, file);
        }
        k.typeInto(extField, ext);
        k.clickControl(changeButton);
        // The one question: what will change, and the count.
        Box count = k.waitForBox(10000);
        EXPECT_TRUE(count) << "no count before the change";
        return count;
    }

    // Adds n0.txt ... to the folder, `extra` files in all, starts kaeru,
    // answers Yes to the count and waits until the caption shows the run
    // under way. The program is then `app`.
    void startALongRun(int extra) {
        for (int i = 0; i < extra; ++i)
            data.file("n" + std::to_string(i) + ".txt");
        auto& k = start();
        Box count = askForTheCount(k, ".log");
        ASSERT_TRUE(count);
        ASSERT_TRUE(count.answer(idYes));
        std::string seen;
        // The four .txt files of SetUp are in the run as well.
        ASSERT_TRUE(waitForProgress(k, extra + 4, seen)) << "the caption shows " << seen;
    }

    // The run of startALongRun(extra) ends with its notice and has changed
    // every one of the files.
    void expectTheLongRunFinished(Kaeru& k, int extra) {
        Box notice = k.waitForBox(60000);
        ASSERT_TRUE(notice) << "no closing notice";
        EXPECT_EQ(notice.text().substr(0, messageLine(text::sameFolderFinished).size()),
                  messageLine(text::sameFolderFinished));
        ASSERT_TRUE(notice.answer(idOk));
        EXPECT_TRUE(fileExists(data.path() + "\\n" + std::to_string(extra - 1) + ".log"));
        EXPECT_FALSE(fileExists(data.path() + "\\n0.txt"));
    }
};

TEST_F(SameFolderMode, YesChangesEveryFileOfTheExtensionAndReports) {
    auto& k = start();
    Box count = askForTheCount(k, ".log", true);
    ASSERT_TRUE(count);
    const std::string text = count.text();
    EXPECT_EQ(text.rfind(filled(messageLine(text::sameFolderCount), {"4", "［.txt］", "［.log］"}) +
                             "\r\n",
                         0),
              0u)
        << text;
    Names rows;
    for (const ListRow& r : count.listRows())
        rows.push_back(r.oldName + " → " + r.newName);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows,
              (Names{"a.txt → a.log", "b.txt → b.log", "ソ.TXT → ソ.log", "表示.txt → 表示.log"}));
    EXPECT_EQ(count.caption(), messageLine(text::programTitle));
    EXPECT_TRUE(count.hasButton(idYes));
    EXPECT_TRUE(count.hasButton(idNo));
    ASSERT_TRUE(count.answer(idYes));

    Box notice = k.waitForBox(20000);
    ASSERT_TRUE(notice) << "no closing notice";
    EXPECT_EQ(notice.text(), messageLine(text::sameFolderFinished) + "\r\n" + countsLine(4, 0, 0) +
                                 "\r\n" + messageLine(text::sameFolderReport));
    ASSERT_TRUE(notice.answer(idOk));

    EXPECT_EQ(namesIn(data.path()),
              (Names{"a.log", "b.log", "folder.txt", "other.doc", "ソ.log", "表示.log"}));
    EXPECT_EQ(readFile(data.path() + "\\表示.log"), "content of 表示.txt");
    EXPECT_EQ(readFile(data.path() + "\\ソ.log"), "content of ソ.TXT");
    const std::string report = readFile(k.folder() + "\\" + messageLine(text::reportFileName));
    for (const std::string name : {"a", "b", "表示"})
        EXPECT_NE(report.find(cp932FromUtf8("○" + name + ".txt\r\n　" + name + ".log\r\n")),
                  std::string::npos)
            << name;
    EXPECT_NE(report.find(cp932FromUtf8("○ソ.TXT\r\n　ソ.log\r\n")), std::string::npos);

    // Unticked with the fields, and free to be ticked again.
    const HWND box = k.control(sameFolderBox);
    EXPECT_TRUE(waitUntil([&] { return checkState(box) == 0 && IsWindowEnabled(box); }));
    EXPECT_TRUE(waitUntil([&] { return k.text(pathField) == messageLine(text::pathPrompt); }));
}

// Letter case beyond ASCII, as Windows folds names: ω.log is taken by Ω.log
// and ｋ.log by Ｋ.LOG, so ω and ｋ take numbered names and the capitals keep
// theirs and their contents.
TEST_F(SameFolderMode, LettersBeyondAsciiTakeTheNumberedNameBesideTheirCapitals) {
    for (const std::string name : {"ω.txt", "Ω.log", "ｋ.txt", "Ｋ.LOG", "я.txt"})
        data.file(name, "content of " + name);
    auto& k = start();
    Box count = askForTheCount(k, ".log");
    ASSERT_TRUE(count);
    Names rows;
    for (const ListRow& r : count.listRows())
        rows.push_back(r.oldName + " → " + r.newName);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, sorted({"a.txt → a.log", "b.txt → b.log", "ソ.TXT → ソ.log", "я.txt → я.log",
                            "ω.txt → ω(2).log", "ｋ.txt → ｋ(2).log", "表示.txt → 表示.log"}));
    ASSERT_TRUE(count.answer(idYes));
    Box notice = k.waitForBox(20000);
    ASSERT_TRUE(notice) << "no closing notice";
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path()),
              sorted({"a.log", "b.log", "folder.txt", "other.doc", "ソ.log", "я.log", "Ω.log",
                      "ω(2).log", "Ｋ.LOG", "ｋ(2).log", "表示.log"}));
    EXPECT_EQ(readFile(data.path() + "\\Ω.log"), "content of Ω.log");
    EXPECT_EQ(readFile(data.path() + "\\ω(2).log"), "content of ω.txt");
    EXPECT_EQ(readFile(data.path() + "\\Ｋ.LOG"), "content of Ｋ.LOG");
    EXPECT_EQ(readFile(data.path() + "\\ｋ(2).log"), "content of ｋ.txt");
}

// A name taken while the question is on the screen: the file another
// program saved as b.log keeps its contents, b.txt takes the next numbered
// name, and the report names the name it got.
TEST_F(SameFolderMode, ANameTakenWhileItAsksIsNeverWrittenOver) {
    auto& k = start();
    Box count = askForTheCount(k, ".log");
    ASSERT_TRUE(count);
    data.file("b.log", "mine");
    ASSERT_TRUE(count.answer(idYes));
    Box notice = k.waitForBox(20000);
    ASSERT_TRUE(notice) << "no closing notice";
    ASSERT_TRUE(notice.answer(idOk));

    EXPECT_EQ(namesIn(data.path()), (Names{"a.log", "b(2).log", "b.log", "folder.txt", "other.doc",
                                           "ソ.log", "表示.log"}));
    EXPECT_EQ(readFile(data.path() + "\\b.log"), "mine");
    EXPECT_EQ(readFile(data.path() + "\\b(2).log"), "content of b.txt");
    const std::string report = readFile(k.folder() + "\\" + messageLine(text::reportFileName));
    EXPECT_NE(report.find(cp932FromUtf8("○b.txt\r\n　b(2).log\r\n")), std::string::npos)
        << utf8FromCp932(report);
}

TEST_F(SameFolderMode, NoChangesNothing) {
    auto& k = start();
    Box count = askForTheCount(k, ".log");
    ASSERT_TRUE(count);
    ASSERT_TRUE(count.answer(idNo));
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice) << "no notice after No";
    EXPECT_EQ(notice.text(), messageLine(text::changeCancelled));
    ASSERT_TRUE(notice.answer(idOk));

    EXPECT_TRUE(k.waitForStripLook(StripLook::active));
    EXPECT_EQ(namesIn(data.path()),
              (Names{"a.txt", "b.txt", "folder.txt", "other.doc", "ソ.TXT", "表示.txt"}));
    EXPECT_FALSE(fileExists(k.folder() + "\\" + messageLine(text::reportFileName)));
}

// A close request while the run is under way, from the window system or by a
// click on the close button: the run stops after the entry under way, says
// so, reports what was done, and then the program ends.
struct CloseAsked {
    const char* name;
    void (*ask)(Kaeru& k);
};

void PrintTo(const CloseAsked& c, std::ostream* os) {
    *os << c.name;
}

class CloseDuringALongRun : public SameFolderMode,
                            public testing::WithParamInterface<CloseAsked> {};

TEST_P(CloseDuringALongRun, StopsTheRunAndThenTheProgram) {
    ASSERT_NO_FATAL_FAILURE(startALongRun(3000));
    Kaeru& k = *app;
    GetParam().ask(k);

    Box notice = k.waitForBox(60000);
    ASSERT_TRUE(notice) << "no closing notice (kaeru " << (k.running() ? "runs" : "has ended")
                        << ")";
    const std::string text = notice.text();
    EXPECT_EQ(text.substr(0, text.find("\r\n")), messageLine(text::sameFolderStopped));
    int renamed = 0, left = 0;
    for (const std::string& name : namesIn(data.path())) {
        renamed += name.size() > 4 && name.compare(name.size() - 4, 4, ".log") == 0;
        left += name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0;
    }
    EXPECT_GT(renamed, 0);
    EXPECT_GT(left, 1); // folder.txt is a folder and stays in any case
    const std::string report = readFile(k.folder() + "\\" + messageLine(text::reportFileName));
    int marks = 0;
    for (std::size_t at = report.find(cp932FromUtf8("○")); at != std::string::npos;
         at = report.find(cp932FromUtf8("○"), at + 1))
        ++marks;
    EXPECT_EQ(marks, renamed);
    EXPECT_NE(text.find(countsLine(renamed, 0, 0)), std::string::npos) << text;
    EXPECT_TRUE(k.running());
    ASSERT_TRUE(notice.answer(idOk));
    DWORD status = 1234;
    EXPECT_TRUE(k.waitForExit(&status)) << "kaeru still runs after the run";
    EXPECT_EQ(status, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseDuringALongRun,
    testing::Values(CloseAsked{"CloseRequest",
                               [](Kaeru& k) {
                                   ASSERT_TRUE(PostMessageW(k.main(), WM_SYSCOMMAND, SC_CLOSE, 0));
                               }},
                    CloseAsked{"CloseButton", [](Kaeru& k) { click(centreOf(k.closeButton())); }}),
    [](const testing::TestParamInfo<CloseAsked>& info) { return std::string(info.param.name); });

// A click on the close button while a box of a run is on the screen is no
// click on it: once the box is answered, with the pointer still resting on
// the button, the program runs on. The undo's question is answered No, the
// closing notice of a change OK.
struct BoxOfARun {
    const char* name;
    int answer;
};

void PrintTo(const BoxOfARun& b, std::ostream* os) {
    *os << b.name;
}

class CloseClickDuringABox : public SameFolderMode,
                             public testing::WithParamInterface<BoxOfARun> {};

TEST_P(CloseClickDuringABox, EndsNothing) {
    auto& k = start();
    ASSERT_NO_FATAL_FAILURE(requestChange(k, data.path() + "\\b.txt", ".log"));
    Box box = k.waitForBox();
    ASSERT_TRUE(box) << "no notice after the change";
    if (GetParam().answer == idNo) {
        ASSERT_TRUE(box.answer(idOk));
        box = k.askToUndo();
        ASSERT_TRUE(box) << "no undo question";
    }
    click(centreOf(k.closeButton()));
    // Answered without moving the pointer off the close button.
    ASSERT_TRUE(PostMessageW(box.hwnd(), WM_COMMAND, GetParam().answer, 0));
    ASSERT_TRUE(waitUntil([&] { return k.dialogs().empty(); }));
    // The main loop is back and draws the button under the pointer.
    EXPECT_TRUE(k.waitForCloseLook(CloseLook::hover))
        << "kaeru " << (k.running() ? "runs" : "has ended");
    EXPECT_TRUE(k.running());
    EXPECT_TRUE(fileExists(data.path() + "\\b.log"));
}

INSTANTIATE_TEST_SUITE_P(Boxes, CloseClickDuringABox,
                         testing::Values(BoxOfARun{"UndosQuestion", idNo},
                                         BoxOfARun{"ClosingNotice", idOk}),
                         [](const testing::TestParamInfo<BoxOfARun>& info) {
                             return std::string(info.param.name);
                         });

// What the user types into a field while the run works is kept after it;
// the field left alone is put back for the next request.
TEST_F(SameFolderMode, WhatIsTypedDuringARunIsKeptAfterIt) {
    ASSERT_NO_FATAL_FAILURE(startALongRun(3000));
    Kaeru& k = *app;
    k.typeInto(extField, ".md");
    ASSERT_TRUE(waitUntil([&] { return k.text(extField) == ".md"; }))
        << "the field shows " << k.text(extField);
    ASSERT_TRUE(IsWindowEnabled(k.control(changeButton)) == 0) << "the run has ended already";

    expectTheLongRunFinished(k, 3000);
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(k.control(changeButton)) != 0; }));
    EXPECT_EQ(k.text(extField), ".md");
    EXPECT_EQ(k.text(pathField), messageLine(text::pathPrompt));
}

// A run long enough to watch: the title counts up while the box cannot be
// changed.
TEST_F(SameFolderMode, TheTitleShowsTheProgressWhileTheBoxIsLocked) {
    ASSERT_NO_FATAL_FAILURE(startALongRun(1500));
    Kaeru& k = *app;
    EXPECT_FALSE(IsWindowEnabled(k.control(sameFolderBox)));

    expectTheLongRunFinished(k, 1500);
}

// Input made during a run is not acted on after it: the buttons are greyed
// while it works, a click on the change button and a right click on the
// strip do nothing, and no question comes after the closing notice.
TEST_F(SameFolderMode, AClickDuringARunAsksNothingAfterIt) {
    ASSERT_NO_FATAL_FAILURE(startALongRun(1500));
    Kaeru& k = *app;
    EXPECT_FALSE(IsWindowEnabled(k.control(changeButton)));
    EXPECT_FALSE(IsWindowEnabled(k.control(browseButton)));
    k.clickControl(changeButton);
    k.clickControl(browseButton);

    expectTheLongRunFinished(k, 1500);
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(k.control(changeButton)) != 0; }));
    settle(800);
    EXPECT_FALSE(k.waitForBox(200)) << "a question came after the run";
    EXPECT_FALSE(k.waitForFileDialog(200)) << "the dialog came after the run";
    EXPECT_EQ(checkState(k.control(changeButton)), 0);
}

// A long run keeps the window movable: a drag on the title strip while the run
// works moves the window, and the run then goes on to its end.
TEST_F(SameFolderMode, TheWindowCanBeMovedByItsStripDuringARun) {
    ASSERT_TRUE(physicalInputAvailable()) << "needs xdotool for a drag the window manager sees";
    ASSERT_NO_FATAL_FAILURE(startALongRun(3000));
    Kaeru& k = *app;

    const RECT before = rectOf(k.main());
    const POINT grip = k.onStrip(150, 8);
    physicalDrag(grip, POINT{grip.x + 60, grip.y + 40});
    EXPECT_TRUE(waitUntil([&] {
        const RECT now = rectOf(k.main());
        return now.left - before.left == 60 && now.top - before.top == 40;
    }));
    const RECT after = rectOf(k.main());
    EXPECT_EQ(after.left - before.left, 60);
    EXPECT_EQ(after.top - before.top, 40);
    EXPECT_EQ(offsetIn(k.panel(), k.main()).y, 17);

    expectTheLongRunFinished(k, 3000);
}

} // namespace
} // namespace e2e
