// The order a user meets: the request is checked first and a refusal told at
// once; then one question that shows what will happen, entry by entry, with
// a list of every entry when there are more than its text names. The
// captions, the undo's question, and what the report says of the entries
// that were not renamed.

#include "tests/e2e/harness.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace e2e {
namespace {

using Names = std::vector<std::string>;

std::string title() {
    return messageLine(text::programTitle);
}

// Puts an extension between full-width brackets, as the count lines show it: ".log" becomes
// "［.log］". The refusal of a bad character shows "*" in the same brackets.
std::string bracketed(const std::string& ext) {
    return "［" + ext + "］";
}

// Each entry as it is and as it will be, a line each, then a blank line,
// `count`, a blank line and the question.
std::string planQuestion(const std::vector<std::pair<std::string, std::string>>& rows,
                         const std::string& count) {
    std::string text;
    for (const auto& [from, to] : rows)
        text += from + " → " + to + "\r\n";
    // Each row already ends its own line, so one more break makes the blank line before the count.
    // The count ends without a break and needs two. One row thus gives "a.txt → a.log", a blank
    // line, the count, a blank line and the question.
    return text + "\r\n" + count + "\r\n\r\n" + messageLine(text::confirmChange);
}

// The order of the values matters: the number, then the old extension, then the new one.
std::string singleCount(const std::string& oldExt, const std::string& newExt) {
    return filled(messageLine(text::singleCount), {"1", bracketed(oldExt), bracketed(newExt)});
}

// The report lies in the program's folder and not in the test's data folder, so the listings of
// the data folder do not include it. Its bytes are in code page 932, and expected text has to be
// converted before it is compared.
std::string reportOf(const Kaeru& k) {
    return readFile(k.folder() + "\\" + messageLine(text::reportFileName));
}

class Question : public KaeruTest {
  protected:
    // googletest builds a new fixture object for each test, so each test gets a folder object of
    // its own. The exact listings below rely on nothing but the test's own files being there.
    TempFolder data{"question"};

    // Types the request, clicks the change button and returns the first box
    // that comes up.
    Box request(Kaeru& k, const std::string& path, const std::string& ext,
                bool sameFolder = false) {
        // A click turns the tick over, so this expects the box to be unticked when the call
        // begins. With the box already ticked, the click would clear it and the wait for state 1
        // would fail.
        if (sameFolder) {
            k.clickControl(sameFolderBox);
            EXPECT_TRUE(waitUntil([&] { return checkState(k.control(sameFolderBox)) == 1; }));
        }
        k.typeInto(pathField, path);
        k.typeInto(extField, ext);
        k.clickControl(changeButton);
        Box box = k.waitForBox(20000);
        // The ASSERT macros return from a void function only and cannot be used in one that
        // returns a Box. An EXPECT records the failure here, and the caller stops the test with
        // ASSERT_TRUE on the box it gets.
        EXPECT_TRUE(box) << "nothing came up";
        if (box) {
            EXPECT_EQ(box.caption(), title());
        }
        return box;
    }

    // Answers the box and returns the next one, with its caption checked.
    Box answerAndNext(Kaeru& k, Box& box, int answer, DWORD timeoutMs = 20000) {
        // Serves the change question and the undo's question alike: what comes next is the cancel
        // notice after No and the closing notice after Yes. The caller still has to answer the box
        // returned.
        EXPECT_TRUE(box.answer(answer));
        Box next = k.waitForBox(timeoutMs);
        EXPECT_TRUE(next) << "nothing came after the answer";
        if (next) {
            EXPECT_EQ(next.caption(), title());
        }
        return next;
    }
};

TEST_F(Question, AMissingPathAndABadExtensionAreToldWithNoQuestionBeforeThem) {
    // The folder and one file exist, so the first request fails for the file name alone, and the
    // second has a good path and fails for its extension alone.
    data.file("a.txt", "x");
    auto& k = start();
    Box missing = request(k, data.path() + "\\none.txt", ".log");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing.text(), messageLine(text::pathNotFound));
    EXPECT_TRUE(missing.hasButton(idOk));
    EXPECT_FALSE(missing.hasButton(idYes));
    ASSERT_TRUE(missing.answer(idOk));
    // No box may follow the refusal. The wait also clears the screen for the second request, which
    // takes the first box it finds as its own.
    EXPECT_TRUE(waitUntil([&] { return k.dialogs().empty(); }));

    Box bad = request(k, data.path() + "\\a.txt", ".l*g");
    ASSERT_TRUE(bad);
    // The character is named in the text; the caption is the title.
    EXPECT_EQ(bad.text(), messageLine(text::invalidCharWarning) + "\r\n" +
                              messageLine(text::invalidCharTitle) + bracketed("*"));
    EXPECT_FALSE(bad.hasButton(idYes));
    ASSERT_TRUE(bad.answer(idOk));
    EXPECT_TRUE(waitUntil([&] { return k.dialogs().empty(); }));
    EXPECT_EQ(namesIn(data.path()), Names{"a.txt"});
}

TEST_F(Question, ASingleEntryAsksOneQuestionNamingBothNamesAndTheNumberedName) {
    const std::string file = data.file("a.txt", "mine");
    auto& k = start();
    Box question = request(k, file, ".log");
    ASSERT_TRUE(question);
    EXPECT_EQ(question.text(), planQuestion({{"a.txt", "a.log"}}, singleCount(".txt", ".log")));
    // The text already names the whole plan of one entry, so there is no list.
    EXPECT_EQ(question.list(), nullptr);
    EXPECT_TRUE(question.hasButton(idNo));
    Box cancelled = answerAndNext(k, question, idNo);
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled.text(), messageLine(text::changeCancelled));
    ASSERT_TRUE(cancelled.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), Names{"a.txt"});

    // The same request is made again with its target name now taken, so the plan moves from a.log
    // to a(2).log.
    data.file("a.log", "taken");
    question = request(k, file, ".log");
    ASSERT_TRUE(question);
    EXPECT_EQ(question.text(), planQuestion({{"a.txt", "a(2).log"}}, singleCount(".txt", ".log")));
    Box notice = answerAndNext(k, question, idYes);
    ASSERT_TRUE(notice);
    // The notice gives the name the entry really got.
    EXPECT_EQ(notice.text(), messageLine(text::runFinished) + "\r\n" +
                                 messageLine(text::numberedNameGiven) + "a(2).log");
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), (Names{"a(2).log", "a.log"}));
    // The contents show that a(2).log is the former a.txt and not the file that held the name
    // a.log.
    EXPECT_EQ(readFile(data.path() + "\\a(2).log"), "mine");
}

TEST_F(Question, ASelectionAndASameFolderRunEachAskExactlyOneQuestion) {
    const std::string a = data.file("a.txt"), b = data.file("b.txt");
    data.file("sub\\c.txt");
    auto& k = start();
    Box question = request(k, quoted({a, b}), ".csv");
    ASSERT_TRUE(question);
    // The count of a selection names the new extension only, while the same-folder count further
    // down names the old one as well.
    EXPECT_EQ(question.text(), filled(messageLine(text::selectionCount), {"2", bracketed(".csv")}) +
                                   "\r\n\r\n" + messageLine(text::confirmChange));
    const std::vector<ListRow> rows = question.listRows();
    // The next lines index the rows, so a wrong number has to end the test here.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (ListRow{"a.txt", "a.csv", data.path() + "\\", "", RowTick::ticked}));
    EXPECT_EQ(rows[1], (ListRow{"b.txt", "b.csv", data.path() + "\\", "", RowTick::ticked}));
    Box notice = answerAndNext(k, question, idYes);
    ASSERT_TRUE(notice);
    // Only the opening of the notice is compared; a selection closes with the same words as a
    // same-folder run.
    EXPECT_EQ(notice.text().substr(0, messageLine(text::sameFolderFinished).size()),
              messageLine(text::sameFolderFinished));
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), (Names{"a.csv", "b.csv", "sub"}));

    // The first run left a.csv and b.csv, so this file makes three. The request names a.csv alone
    // and the count must still be 3.
    data.file("d.csv");
    question = request(k, data.path() + "\\a.csv", ".md", true);
    ASSERT_TRUE(question);
    EXPECT_EQ(question.text(), filled(messageLine(text::sameFolderCount),
                                      {"3", bracketed(".csv"), bracketed(".md")}) +
                                   "\r\n\r\n" + messageLine(text::confirmChange));
    Names listed;
    for (const ListRow& r : question.listRows())
        listed.push_back(r.oldName + "|" + r.newName);
    // Sorted before comparing, so the order of the rows in a same-folder list does not matter to
    // this test.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (Names{"a.csv|a.md", "b.csv|b.md", "d.csv|d.md"}));
    notice = answerAndNext(k, question, idYes);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice.text().substr(0, messageLine(text::sameFolderFinished).size()),
              messageLine(text::sameFolderFinished));
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), (Names{"a.md", "b.md", "d.md", "sub"}));
}

TEST_F(Question, APlanOf3000EntriesListsEveryOneOfThem) {
    const int total = 3000;
    Names expected;
    for (int i = 0; i < total; ++i) {
        const std::string name = "n" + std::to_string(i);
        data.file(name + ".txt");
        // A Windows file name cannot contain "|", so the joined text keeps its three parts apart.
        expected.push_back(name + ".txt|" + name + ".log|" + data.path() + "\\");
    }
    std::sort(expected.begin(), expected.end());
    auto& k = start();
    // The steps of request() are written out here so that the clock can be read just before the
    // click.
    k.clickControl(sameFolderBox);
    ASSERT_TRUE(waitUntil([&] { return checkState(k.control(sameFolderBox)) == 1; }));
    k.typeInto(pathField, data.path() + "\\n0.txt");
    k.typeInto(extField, ".log");
    const ULONGLONG clicked = GetTickCount64();
    k.clickControl(changeButton);
    Box question = k.waitForBox(30000);
    ASSERT_TRUE(question) << "no question";
    // The list is waited for apart from its box, so the time printed below covers the list too.
    // That time is printed and not checked.
    ASSERT_TRUE(waitUntil([&] { return question.list() && IsWindowVisible(question.list()); }))
        << "the question has no list";
    std::printf("the question with its list of %d entries came up %llu ms after the click\n", total,
                GetTickCount64() - clicked);
    EXPECT_EQ(question.caption(), title());
    // The text above the list names no entry.
    EXPECT_EQ(question.text(),
              filled(messageLine(text::sameFolderCount),
                     {std::to_string(total), bracketed(".txt"), bracketed(".log")}) +
                  "\r\n\r\n" + messageLine(text::confirmChange));
    // The window keeps within three quarters of the screen's height.
    const RECT window = rectOf(question.hwnd());
    // In whole pixels: on a screen 1080 high the window may be at most 810 high.
    EXPECT_LE(window.bottom - window.top, GetSystemMetrics(SM_CYSCREEN) * 3 / 4);

    Names rows;
    for (const ListRow& r : question.listRows())
        rows.push_back(r.oldName + "|" + r.newName + "|" + r.folder);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows.size(), expected.size());
    // Compared as one truth value, so a failure prints this sentence and not thousands of rows.
    EXPECT_TRUE(rows == expected) << "the list does not hold every entry with its new name";

    // It scrolls to the last entry from the keyboard.
    click(centreOf(question.list()));
    // The click before this gives the list the keyboard; without it the End key could go to
    // another control.
    pressKey(VK_END);
    EXPECT_TRUE(waitUntil([&] {
        // The message returns the index of the topmost visible row. At the end of the list that is
        // the total less the rows on show, so above 2900 means the end is reached as long as fewer
        // than 100 rows are visible.
        return SendMessageW(question.list(), LVM_GETTOPINDEX, 0, 0) > total - 100;
    })) << "the list does not scroll to its end";

    // N answers as in a message box: nothing changes.
    pressKey('N');
    Box cancelled = k.waitForBox(10000);
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled.text(), messageLine(text::changeCancelled));
    ASSERT_TRUE(cancelled.answer(idOk));
    // Looks at the last four characters of the first name, for example ".txt" of "n0.txt"; a run
    // would have left ".log" there.
    EXPECT_EQ(namesIn(data.path()).front().substr(namesIn(data.path()).front().size() - 4), ".txt");
}

// The question answered from the keyboard as a message box is: Y and Enter
// (はい is the default) say yes, N and Escape say no.
struct KeyAnswer {
    // Used both as the suffix of the test's name and as the text a failure prints.
    const char* name;
    // A virtual-key code; for a letter it equals the code of the capital, hence 'Y' and 'N'.
    WORD key;
    bool yes;
};

// googletest finds this by the namespace of its argument, so it has to stay in the namespace of
// KeyAnswer.
void PrintTo(const KeyAnswer& a, std::ostream* os) {
    *os << a.name;
}

class QuestionKeys : public Question, public testing::WithParamInterface<KeyAnswer> {};

TEST_P(QuestionKeys, AnswerAsInAMessageBox) {
    data.file("a.txt", "x");
    auto& k = start();
    Box question = request(k, data.path() + "\\a.txt", ".log");
    ASSERT_TRUE(question);
    ASSERT_TRUE(isChangeQuestion(question)) << question.text();
    // A key goes to whichever window is in front, so pressing it before the question is there
    // would lose it.
    ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == question.hwnd(); }))
        << "the question is not in front";
    pressKey(GetParam().key);
    Box notice = k.waitForBox(20000);
    ASSERT_TRUE(notice) << "nothing came after the key";
    // Takes the first line. If the notice has no line break, find returns npos and substr gives
    // the whole text, so one comparison serves both notices.
    const std::string first = notice.text().substr(0, notice.text().find("\r\n"));
    EXPECT_EQ(first, messageLine(GetParam().yes ? text::runFinished : text::changeCancelled));
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), Names{GetParam().yes ? "a.log" : "a.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Keys, QuestionKeys,
    testing::Values(KeyAnswer{"Y", 'Y', true}, KeyAnswer{"Enter", VK_RETURN, true},
                    KeyAnswer{"N", 'N', false}, KeyAnswer{"Escape", VK_ESCAPE, false}),
    [](const testing::TestParamInfo<KeyAnswer>& info) { return std::string(info.param.name); });

TEST_F(Question, TheUndoQuestionOfAMixedRunNamesItsEntries) {
    // Three old extensions, and a folder among files. The order here is the order of the request,
    // which the undo's rows are compared with below.
    const Names paths{data.file("b.csv"), data.file("c.csv"), data.file("報告書.doc"),
                      data.folder("資料フォルダ.old")};
    auto& k = start();
    Box question = request(k, quoted(paths), ".txt");
    ASSERT_TRUE(question);
    Box notice = answerAndNext(k, question, idYes);
    ASSERT_TRUE(notice);
    ASSERT_TRUE(notice.answer(idOk));
    ASSERT_EQ(namesIn(data.path()), (Names{"b.txt", "c.txt", "報告書.txt", "資料フォルダ.txt"}));

    Box undo = k.askToUndo();
    ASSERT_TRUE(undo) << "no undo question";
    EXPECT_EQ(undo.caption(), title());
    EXPECT_EQ(undo.text(), filled(messageLine(text::undoCount), {"4"}) + "\r\n\r\n" +
                               messageLine(text::undoQuestion));
    const std::string back = messageLine(text::putBackState);
    const std::string folder = data.path() + "\\";
    // The rows run backwards through the request: the folder, given last, comes first and b.csv
    // comes last.
    EXPECT_EQ(undo.listRows(),
              (std::vector<ListRow>{{"資料フォルダ.txt", "資料フォルダ.old", folder, back},
                                    {"報告書.txt", "報告書.doc", folder, back},
                                    {"c.txt", "c.csv", folder, back},
                                    {"b.txt", "b.csv", folder, back}}));
    Box done = answerAndNext(k, undo, idYes);
    ASSERT_TRUE(done);
    ASSERT_TRUE(done.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), (Names{"b.csv", "c.csv", "報告書.doc", "資料フォルダ.old"}));
}

TEST_F(Question, AnEmptyFieldSaysItRemovesTheExtension) {
    const std::string file = data.file("a.txt");
    auto& k = start();
    Box question = request(k, file, "");
    ASSERT_TRUE(question);
    EXPECT_EQ(question.text(),
              planQuestion({{"a.txt", "a"}}, filled(messageLine(text::removeSingle), {"1"})));
    // The words are spelled out here because a comparison with the message table alone would pass
    // whatever the table said.
    EXPECT_NE(question.text().find("拡張子を取り除きます"), std::string::npos);
    // An empty extension has no leading dot either, yet the note about a missing dot must not
    // appear for it.
    EXPECT_EQ(question.text().find(messageLine(text::noLeadingDot)), std::string::npos);
    Box notice = answerAndNext(k, question, idYes);
    ASSERT_TRUE(notice);
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), Names{"a"});
}

// Every box of a request, a run and an undo has the program title as its
// caption: a refusal, the question, the notice, the undo's question and its
// notice, and the box that says there is nothing to undo.
TEST_F(Question, EveryBoxCarriesTheTitleAsItsCaption) {
    const std::string file = data.file("a.txt");
    auto& k = start();
    // The file already ends in .txt, so this request is refused and leaves a.txt in place for the
    // next one.
    Box same = request(k, file, ".txt");
    ASSERT_TRUE(same);
    EXPECT_EQ(same.text().substr(0, messageLine(text::sameExtension).size()),
              messageLine(text::sameExtension));
    ASSERT_TRUE(same.answer(idOk));
    Box question = request(k, file, "log");
    ASSERT_TRUE(question);
    // The typed text is joined as it stands: "log" without a dot turns a.txt into alog, and the
    // question carries a note about it.
    EXPECT_NE(question.text().find("a.txt → alog\r\n"), std::string::npos) << question.text();
    EXPECT_NE(question.text().find(messageLine(text::noLeadingDot)), std::string::npos);
    Box notice = answerAndNext(k, question, idYes);
    ASSERT_TRUE(notice);
    ASSERT_TRUE(notice.answer(idOk));
    Box undo = k.askToUndo();
    ASSERT_TRUE(undo);
    EXPECT_EQ(undo.caption(), title());
    Box undone = answerAndNext(k, undo, idYes);
    ASSERT_TRUE(undone);
    ASSERT_TRUE(undone.answer(idOk));
    Box nothing = k.askToUndo();
    if (nothing) {
        EXPECT_EQ(nothing.caption(), title());
        nothing.answer(idOk);
    }
}

// A name outside code page 932 in a same-folder run is listed and renamed
// as any other; the report, in that code page, writes "?" for the character
// it lacks, and no entry is left for its name.
TEST_F(Question, AnEntryOutsideTheCodePageIsRenamedAndReportedWithAQuestionMark) {
    data.file("a.txt");
    data.file("café.txt");
    auto& k = start();
    Box question = request(k, data.path() + "\\a.txt", ".log", true);
    ASSERT_TRUE(question);
    EXPECT_EQ(question.text(), filled(messageLine(text::sameFolderCount),
                                      {"2", bracketed(".txt"), bracketed(".log")}) +
                                   "\r\n\r\n" + messageLine(text::confirmChange));
    std::vector<std::string> rows;
    for (const ListRow& row : question.listRows())
        rows.push_back(row.oldName + " → " + row.newName);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"a.txt → a.log", "café.txt → café.log"}));
    Box notice = answerAndNext(k, question, idYes);
    ASSERT_TRUE(notice);
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), (Names{"a.log", "café.log"}));
    const std::string a = cp932FromUtf8("○a.txt\r\n　a.log\r\n");
    // The name is written with "?" by hand, and only the mark and the full-width space pass
    // through the conversion.
    const std::string cafe =
        cp932FromUtf8("○") + "caf?.txt\r\n" + cp932FromUtf8("　") + "caf?.log\r\n";
    const std::string report = reportOf(k);
    // Either entry may come first. The whole report is compared, so anything beyond the two
    // entries and the closing blank line fails.
    EXPECT_TRUE(report == a + cafe + "\r\n" || report == cafe + a + "\r\n")
        << utf8FromCp932(report);
}

} // namespace
} // namespace e2e
