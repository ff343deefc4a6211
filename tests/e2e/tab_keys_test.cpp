// Tab and Shift+Tab, pressed in the X server as a physical keyboard presses
// them, walk the five controls in reading order (「>」, the path field, the
// extension field, 拡張子を変更, the box); Space acts on the button or box
// that has the focus; Tab inserts nothing and the focus is shown.

#include "tests/e2e/harness.h"

#include <vector>

namespace e2e {
namespace {

using Names = std::vector<std::string>;

const char* nameOfControl(int index) {
    static const char* names[] = {"browse button", "path field", "extension field", "change button",
                                  "same-folder box"};
    return names[index];
}

class TabKeys : public KaeruTest {
  protected:
    void SetUp() override {
        KaeruTest::SetUp();
        ASSERT_TRUE(physicalInputAvailable()) << "needs xdotool for keys the X server sees";
    }

    bool focusIsOn(const Kaeru& k, int index) {
        return waitUntil([&] { return k.focus() == k.control(index); }, 3000);
    }

    // Presses Tab until the focus is on `index`, at most once round.
    bool tabTo(const Kaeru& k, int index) {
        for (int i = 0; i < 5 && k.focus() != k.control(index); ++i) {
            const HWND before = k.focus();
            if (!physicalKeys({"key Tab"})) return false;
            waitUntil([&] { return k.focus() != before; }, 3000);
        }
        return k.focus() == k.control(index);
    }

    TempFolder data{"tab"};
};

TEST_F(TabKeys, TabAndShiftTabWalkTheFiveControlsInReadingOrder) {
    auto& k = start();
    ASSERT_TRUE(focusIsOn(k, extField)) << "the focus does not start in the extension field";
    for (int next : {changeButton, sameFolderBox, browseButton, pathField, extField}) {
        ASSERT_TRUE(physicalKeys({"key Tab"}));
        EXPECT_TRUE(focusIsOn(k, next)) << "Tab did not reach the " << nameOfControl(next);
    }
    for (int previous : {pathField, browseButton, sameFolderBox, changeButton, extField}) {
        ASSERT_TRUE(physicalKeys({"key shift+Tab"}));
        EXPECT_TRUE(focusIsOn(k, previous))
            << "Shift+Tab did not reach the " << nameOfControl(previous);
    }
    // Walking over them pressed nothing and typed nothing.
    settle(300);
    EXPECT_TRUE(k.dialogs().empty());
    EXPECT_EQ(k.text(extField), "");
    EXPECT_EQ(k.text(pathField), messageLine(text::pathPrompt));
    EXPECT_EQ(checkState(k.control(sameFolderBox)), 0);
}

// A button with the focus shows it, as Windows shows it: the button looks
// otherwise than without it.
TEST_F(TabKeys, TheFocusedButtonShowsTheFocus) {
    auto& k = start();
    ASSERT_TRUE(focusIsOn(k, extField));
    const Picture without = Picture::screen(rectOf(k.control(changeButton)));
    ASSERT_TRUE(physicalKeys({"key Tab"}));
    ASSERT_TRUE(focusIsOn(k, changeButton));
    Picture with;
    EXPECT_TRUE(waitUntil([&] {
        with = Picture::screen(rectOf(k.control(changeButton)));
        return mismatches(with, 0, 0, without, 0, 0, with.width(), with.height()) > 0;
    })) << "the change button looks the same with the focus";
}

TEST_F(TabKeys, SpaceActsOnTheFocusedButtonOrBox) {
    const std::string file = data.file("a.txt", "kept");
    auto& k = start("\"" + file + "\"");
    ASSERT_TRUE(focusIsOn(k, extField));
    ASSERT_TRUE(physicalKeys({"type .log"}));
    ASSERT_TRUE(waitUntil([&] { return k.text(extField) == ".log"; }));

    // The change button asks.
    ASSERT_TRUE(tabTo(k, changeButton));
    ASSERT_TRUE(physicalKeys({"key space"}));
    Box question = k.waitForBox();
    ASSERT_TRUE(question) << "Space on the change button asked nothing";
    EXPECT_TRUE(isChangeQuestion(question)) << question.text();
    ASSERT_TRUE(question.answer(idNo));
    Box stopped = k.waitForBox();
    ASSERT_TRUE(stopped) << "no notice after No";
    ASSERT_TRUE(stopped.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), Names{"a.txt"});

    // The box is ticked and unticked.
    ASSERT_TRUE(tabTo(k, sameFolderBox));
    ASSERT_TRUE(physicalKeys({"key space"}));
    EXPECT_TRUE(waitUntil([&] { return checkState(k.control(sameFolderBox)) == 1; }))
        << "Space did not tick the box";
    ASSERT_TRUE(physicalKeys({"key space"}));
    EXPECT_TRUE(waitUntil([&] { return checkState(k.control(sameFolderBox)) == 0; }))
        << "Space did not untick the box";

    // The browse button opens the dialog.
    ASSERT_TRUE(physicalKeys({"key Tab"}));
    ASSERT_TRUE(focusIsOn(k, browseButton));
    ASSERT_TRUE(physicalKeys({"key space"}));
    FileDialog dialog = k.waitForFileDialog();
    ASSERT_TRUE(dialog) << "Space on the browse button opened no dialog";
    ASSERT_TRUE(dialog.cancel());

    // In a field, Space is typed as it is.
    ASSERT_TRUE(tabTo(k, extField));
    ASSERT_TRUE(physicalKeys({"key End", "key space"}));
    EXPECT_TRUE(waitUntil([&] { return k.text(extField) == ".log "; }))
        << "the field shows " << k.text(extField);
    EXPECT_EQ(namesIn(data.path()), Names{"a.txt"});
}

// Enter, the main key or the keypad's, presses the button that has the
// focus, as Space does.
class EnterKeys : public TabKeys, public testing::WithParamInterface<const char*> {};

TEST_P(EnterKeys, PressTheFocusedButton) {
    const std::string key = std::string("key ") + GetParam();
    const std::string file = data.file("a.txt", "kept");
    auto& k = start("\"" + file + "\"");
    ASSERT_TRUE(focusIsOn(k, extField));
    ASSERT_TRUE(physicalKeys({"type .log"}));
    ASSERT_TRUE(waitUntil([&] { return k.text(extField) == ".log"; }));

    // The browse button opens the dialog.
    ASSERT_TRUE(tabTo(k, browseButton));
    ASSERT_TRUE(physicalKeys({key}));
    FileDialog dialog = k.waitForFileDialog();
    ASSERT_TRUE(dialog) << "Enter on the browse button opened no dialog";
    ASSERT_TRUE(dialog.cancel());

    // The change button asks, and the change is made.
    ASSERT_TRUE(waitUntil([&] { return k.ownsForeground() && k.focus() != nullptr; }));
    ASSERT_TRUE(tabTo(k, changeButton));
    ASSERT_TRUE(physicalKeys({key}));
    Box question = k.waitForBox();
    ASSERT_TRUE(question) << "Enter on the change button asked nothing";
    EXPECT_TRUE(isChangeQuestion(question)) << question.text();
    ASSERT_TRUE(question.answer(idYes));
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice) << "no notice after the change";
    EXPECT_EQ(notice.text(), messageLine(text::runFinished));
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), Names{"a.log"});
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterKeys, testing::Values("Return", "KP_Enter"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
} // namespace e2e
