// The question of several entries is their preview: a summary that names no
// entry above a list of every entry with its state and a tick. Unticking a
// row leaves its entry as it is and the names of the others follow; with
// nothing ticked Yes is greyed; a click on a header sorts the list. The
// undo's question lists each entry with what the undo will do with it.

#include "tests/e2e/harness.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace e2e {
namespace {

using Names = std::vector<std::string>;

std::string bracketed(const std::string& ext) {
    return "［" + ext + "］";
}

std::string counted(std::size_t line, std::size_t n) {
    return filled(messageLine(line), {std::to_string(n)});
}

Names column(const std::vector<ListRow>& rows, std::string ListRow::*cell) {
    Names cells;
    for (const ListRow& r : rows)
        cells.push_back(r.*cell);
    return cells;
}

class Preview : public KaeruTest {
  protected:
    TempFolder data{"preview"};

    // Types the request, clicks the change button and waits for the
    // question's list.
    Box ask(Kaeru& k, const std::string& path, const std::string& ext) {
        k.typeInto(pathField, path);
        k.typeInto(extField, ext);
        k.clickControl(changeButton);
        Box box = k.waitForBox(20000);
        EXPECT_TRUE(box) << "nothing came up";
        if (box) {
            EXPECT_TRUE(waitUntil([&] { return box.list() && IsWindowVisible(box.list()); }))
                << "the question has no list";
        }
        return box;
    }

    std::string folder() const { return data.path() + "\\"; }
};

// a.txt and a.csv both to .log: a.csv gets a numbered name, and its row says
// so. Unticked, a.txt stays as it is and a.csv takes a.log.
TEST_F(Preview, AnUntickedRowIsLeftAndItsNeighbourTakesTheFreedName) {
    const std::string a = data.file("a.txt", "text"), b = data.file("a.csv", "table");
    auto& k = start();
    Box question = ask(k, quoted({a, b}), ".log");
    ASSERT_TRUE(question);
    const std::string count = filled(messageLine(text::selectionCount), {"2", bracketed(".log")});
    EXPECT_EQ(question.text(), count + "\r\n" + counted(text::numberedCount, 1) + "\r\n\r\n" +
                                   messageLine(text::confirmChange));
    EXPECT_EQ(question.listRows(),
              (std::vector<ListRow>{{"a.txt", "a.log", folder(), "", RowTick::ticked},
                                    {"a.csv", "a(2).log", folder(),
                                     messageLine(text::numberedState), RowTick::ticked}}));

    question.clickTick(0);
    const std::vector<ListRow> after{
        {"a.txt", "a.txt", folder(), messageLine(text::untickedState), RowTick::unticked},
        {"a.csv", "a.log", folder(), "", RowTick::ticked}};
    ASSERT_TRUE(waitUntil([&] { return question.listRows() == after; }))
        << "the rows did not follow the tick";
    EXPECT_EQ(question.text(), filled(messageLine(text::selectionCount), {"1", bracketed(".log")}) +
                                   "\r\n" + counted(text::untickedCount, 1) + "\r\n\r\n" +
                                   messageLine(text::confirmChange));
    EXPECT_TRUE(question.yesEnabled());
    ASSERT_TRUE(question.answer(idYes));
    Box notice = k.waitForBox(20000);
    ASSERT_TRUE(notice);
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), (Names{"a.log", "a.txt"}));
    EXPECT_EQ(readFile(data.path() + "\\a.txt"), "text");
    EXPECT_EQ(readFile(data.path() + "\\a.log"), "table");
}

// Ctrl+A and Space untick every row: the counts follow and Yes is greyed,
// and neither Enter nor Y answers it; Space again ticks them all.
TEST_F(Preview, NothingTickedGreysYes) {
    const Names paths{data.file("a.txt"), data.file("b.txt"), data.file("c.txt")};
    auto& k = start();
    Box question = ask(k, quoted(paths), ".log");
    ASSERT_TRUE(question);
    click(centreOf(question.list()));
    pressKeys({VK_CONTROL, 'A'});
    ASSERT_TRUE(waitUntil([&] {
        return SendMessageW(question.list(), LVM_GETSELECTEDCOUNT, 0, 0) == 3;
    })) << "Ctrl+A did not select every row";
    pressKey(VK_SPACE);
    ASSERT_TRUE(waitUntil([&] { return !question.yesEnabled(); })) << "Yes is not greyed";
    for (const ListRow& r : question.listRows())
        EXPECT_EQ(r.tick, RowTick::unticked) << r.oldName;
    EXPECT_EQ(question.text(), filled(messageLine(text::selectionCount), {"0", bracketed(".log")}) +
                                   "\r\n" + counted(text::untickedCount, 3) + "\r\n\r\n" +
                                   messageLine(text::confirmChange));
    pressKey(VK_RETURN);
    pressKey('Y');
    settle(300);
    EXPECT_TRUE(IsWindowVisible(question.hwnd())) << "a greyed Yes answered";

    pressKey(VK_SPACE);
    ASSERT_TRUE(waitUntil([&] { return question.yesEnabled(); })) << "Yes stays greyed";
    for (const ListRow& r : question.listRows())
        EXPECT_EQ(r.tick, RowTick::ticked) << r.oldName;
    ASSERT_TRUE(question.answer(idNo));
    Box cancelled = k.waitForBox();
    ASSERT_TRUE(cancelled);
    ASSERT_TRUE(cancelled.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), (Names{"a.txt", "b.txt", "c.txt"}));
}

// A click on the new name's header sorts by it with the arrow up; a second
// reverses it, arrow down.
TEST_F(Preview, ASortByTheNewNameAndReversed) {
    const Names paths{data.file("b.txt"), data.file("c.txt"), data.file("a.txt")};
    auto& k = start();
    Box question = ask(k, quoted(paths), ".log");
    ASSERT_TRUE(question);
    EXPECT_EQ(question.sortArrow(1), 0);
    question.clickHeader(1);
    ASSERT_TRUE(waitUntil([&] {
        return column(question.listRows(), &ListRow::newName) == Names{"a.log", "b.log", "c.log"};
    })) << "not sorted by the new name: "
        << ::testing::PrintToString(column(question.listRows(), &ListRow::newName)) << " arrow "
        << question.sortArrow(1);
    EXPECT_EQ(question.sortArrow(1), 1);
    question.clickHeader(1);
    ASSERT_TRUE(waitUntil([&] {
        return column(question.listRows(), &ListRow::newName) == Names{"c.log", "b.log", "a.log"};
    })) << "not reversed";
    EXPECT_EQ(question.sortArrow(1), -1);
    EXPECT_EQ(question.sortArrow(0), 0);
    ASSERT_TRUE(question.answer(idNo));
    Box cancelled = k.waitForBox();
    ASSERT_TRUE(cancelled);
    ASSERT_TRUE(cancelled.answer(idOk));
}

// x.bak already has the new extension: it is a row of its own with the
// reason, and the summary counts it, as the closing notice will.
TEST_F(Preview, ASelectionsEntryLeftAsItIsIsARow) {
    const Names paths{data.file("x.bak"), data.file("y.CSV")};
    auto& k = start();
    Box question = ask(k, quoted(paths), ".bak");
    ASSERT_TRUE(question);
    EXPECT_EQ(question.text(), filled(messageLine(text::selectionCount), {"1", bracketed(".bak")}) +
                                   "\r\n" + counted(text::hasNewExtCount, 1) + "\r\n\r\n" +
                                   messageLine(text::confirmChange));
    EXPECT_EQ(question.listRows(),
              (std::vector<ListRow>{
                  {"y.CSV", "y.bak", folder(), "", RowTick::ticked},
                  {"x.bak", "x.bak", folder(), messageLine(text::hasNewExtState), RowTick::none}}));
    ASSERT_TRUE(question.answer(idNo));
    Box cancelled = k.waitForBox();
    ASSERT_TRUE(cancelled);
    ASSERT_TRUE(cancelled.answer(idOk));
}

// A file edited after the run: the undo's list says it stays, the other
// goes back; no ticks. The undo then does as it said.
TEST_F(Preview, TheUndoListShowsAnEntryChangedSinceTheRun) {
    const Names paths{data.file("a.txt", "one"), data.file("b.txt", "two")};
    auto& k = start();
    Box question = ask(k, quoted(paths), ".log");
    ASSERT_TRUE(question);
    ASSERT_TRUE(question.answer(idYes));
    Box notice = k.waitForBox(20000);
    ASSERT_TRUE(notice);
    ASSERT_TRUE(notice.answer(idOk));
    ASSERT_EQ(namesIn(data.path()), (Names{"a.log", "b.log"}));
    // Written again, longer, and a moment later: its size and its time differ.
    settle(50);
    data.file("b.log", "two, edited since");

    Box undo = k.askToUndo();
    ASSERT_TRUE(undo) << "no undo question";
    EXPECT_EQ(undo.text(), filled(messageLine(text::undoCount), {"1"}) + "\r\n" +
                               counted(text::undoLeftCount, 1) + "\r\n\r\n" +
                               messageLine(text::undoQuestion));
    EXPECT_EQ(
        undo.listRows(),
        (std::vector<ListRow>{{"b.log", "b.log", folder(), messageLine(text::undoChangedState)},
                              {"a.log", "a.txt", folder(), messageLine(text::putBackState)}}));
    ASSERT_TRUE(undo.answer(idYes));
    Box done = k.waitForBox(20000);
    ASSERT_TRUE(done);
    ASSERT_TRUE(done.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), (Names{"a.txt", "b.log"}));
}

} // namespace
} // namespace e2e
