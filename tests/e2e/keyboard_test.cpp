// The keyboard road, with keys pressed in the X server as a physical keyboard
// presses them: typing straight after the start goes into the extension
// field, Enter in either field asks for the change as the button does, a
// click on the path field's hint selects it so that what is typed or pasted
// replaces it, and Shift+F10 and the menu key open the window menu. Alt+Space
// is tried on a display without a window manager (BareDisplay below), since
// the test display's window manager takes that key for its own menu.

#include "tests/e2e/harness.h"

#include <algorithm>
#include <vector>

namespace e2e {
namespace {

using Names = std::vector<std::string>;

std::string quoted(const std::string& path) {
    return "\"" + path + "\"";
}

// The change's question, answered with Yes; then the closing notice, whose
// text is returned once it is acknowledged.
std::string confirmAndFinish(Kaeru& k) {
    Box question = k.waitForBox();
    if (!question) return "(no question)";
    EXPECT_TRUE(isChangeQuestion(question)) << question.text();
    if (!question.answer(idYes)) return "(question not answered)";
    Box notice = k.waitForBox();
    if (!notice) return "(no notice)";
    const std::string text = notice.text();
    EXPECT_TRUE(notice.answer(idOk));
    EXPECT_TRUE(k.waitForStripLook(StripLook::active));
    return text;
}

// The change's question, answered with No, and the notice that nothing changed.
void declineChange(Kaeru& k) {
    Box question = k.waitForBox();
    ASSERT_TRUE(question) << "no question";
    EXPECT_TRUE(isChangeQuestion(question)) << question.text();
    ASSERT_TRUE(question.answer(idNo));
    Box stopped = k.waitForBox();
    ASSERT_TRUE(stopped) << "no notice after No";
    EXPECT_EQ(stopped.text(), messageLine(text::changeCancelled));
    ASSERT_TRUE(stopped.answer(idOk));
    EXPECT_TRUE(k.waitForStripLook(StripLook::active));
}

bool waitForText(const Kaeru& k, int field, const std::string& text) {
    return waitUntil([&] { return k.text(field) == text; });
}

// The window menu is open with its top-left corner at the window's.
void expectMenuAtTopLeft(const Kaeru& k) {
    ASSERT_TRUE(waitUntil([&] { return k.windowMenuOpen(); })) << "no window menu";
    const RECT menu = k.windowMenuRect();
    const RECT window = rectOf(k.main());
    EXPECT_LE(std::abs(menu.left - window.left), 2);
    EXPECT_LE(std::abs(menu.top - window.top), 2);
}

// U in the open menu asks whether to undo the run of a.txt to a.log; No.
void undoIsAskedFor(Kaeru& k) {
    ASSERT_TRUE(physicalKeys({"key u"}));
    Box question = k.waitForBox();
    ASSERT_TRUE(question) << "no undo question";
    EXPECT_EQ(question.text(), "a.log → a.txt\r\n\r\n" +
                                   filled(messageLine(text::undoCount), {"1"}) + "\r\n\r\n" +
                                   messageLine(text::undoQuestion));
    ASSERT_TRUE(question.answer(idNo));
    EXPECT_TRUE(waitUntil([&] { return k.dialogs().empty(); }));
    // Keys pressed before the program is in front again go to no window of it.
    EXPECT_TRUE(waitUntil([&] {
        const HWND focus = k.focus();
        return k.ownsForeground() && focus && GetAncestor(focus, GA_ROOT) == k.main();
    })) << "the program does not have the keys again";
}

class Keyboard : public KaeruTest {
  protected:
    void SetUp() override {
        KaeruTest::SetUp();
        ASSERT_TRUE(physicalInputAvailable()) << "needs xdotool for keys the X server sees";
    }
    TempFolder data{"keys"};
};

TEST_F(Keyboard, StartedWithAPathTypingAndEnterRenameTheFile) {
    const std::string file = data.file("a.txt", "content");
    auto& k = start(quoted(file));
    EXPECT_TRUE(k.ownsForeground());
    ASSERT_TRUE(physicalKeys({"type .log"}));
    ASSERT_TRUE(waitForText(k, extField, ".log")) << "the field shows " << k.text(extField);
    ASSERT_TRUE(physicalKeys({"key Return"}));
    EXPECT_EQ(confirmAndFinish(k), messageLine(text::runFinished));
    EXPECT_EQ(namesIn(data.path()), Names{"a.log"});
    EXPECT_EQ(readFile(data.path() + "\\a.log"), "content");

    // After the notices the keys go to the extension field again.
    ASSERT_TRUE(physicalKeys({"type .md"}));
    EXPECT_TRUE(waitForText(k, extField, ".md")) << "the field shows " << k.text(extField);
}

// With the pointer resting on the close button all along: typing, Enter,
// the question and the notice answered from the keyboard rename the file,
// and a click where the pointer rests then ends the program.
TEST_F(Keyboard, WithThePointerOnTheCloseButtonTheKeysRunAndTheClickEnds) {
    const std::string file = data.file("a.txt", "content");
    auto& k = start(quoted(file));
    ASSERT_TRUE(physicalInput("mousemove " + xdoPoint(centreOf(k.closeRect())) + " sleep 0.5"));
    ASSERT_TRUE(physicalKeys({"type .log"}));
    ASSERT_TRUE(waitForText(k, extField, ".log")) << "the field shows " << k.text(extField);
    ASSERT_TRUE(physicalKeys({"key Return"}));
    Box question = k.waitForBox();
    ASSERT_TRUE(question) << "no question";
    ASSERT_TRUE(physicalKeys({"key y"}));
    ASSERT_TRUE(waitUntil([&] { return namesIn(data.path()) == Names{"a.log"}; }))
        << "the file was not renamed";
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice) << "no notice";
    EXPECT_EQ(notice.text(), messageLine(text::runFinished));
    ASSERT_TRUE(physicalKeys({"key Return"}));
    ASSERT_TRUE(waitUntil([&] { return k.dialogs().empty(); }));
    EXPECT_EQ(readFile(data.path() + "\\a.log"), "content");
    ASSERT_TRUE(physicalInput("mousemove " + xdoPoint(centreOf(k.closeRect())) + " click 1"));
    DWORD status = 1234;
    EXPECT_TRUE(k.waitForExit(&status)) << "the click on the close button did not end it";
}

TEST_F(Keyboard, StartedWithoutAPathAPastedPathReplacesTheHint) {
    const std::string file = data.file("b.txt", "pasted");
    auto& k = start();
    ASSERT_EQ(k.text(pathField), messageLine(text::pathPrompt));
    ASSERT_TRUE(putOnClipboard(file));
    // On the right of the hint, where the caret would land between its letters.
    const RECT path = rectOf(k.control(pathField));
    const POINT inside{path.left + 60, (path.top + path.bottom) / 2};
    ASSERT_TRUE(physicalClick(inside));
    ASSERT_TRUE(physicalKeys({"key ctrl+v"}));
    ASSERT_TRUE(waitForText(k, pathField, file)) << "the field shows " << k.text(pathField);

    ASSERT_TRUE(physicalClick(k.controlCentre(extField)));
    ASSERT_TRUE(physicalKeys({"type .log"}));
    // Enter in the path field, which holds a path now.
    ASSERT_TRUE(physicalClick(inside));
    ASSERT_TRUE(physicalKeys({"key KP_Enter"}));
    EXPECT_EQ(confirmAndFinish(k), messageLine(text::runFinished));
    EXPECT_EQ(namesIn(data.path()), Names{"b.log"});
    EXPECT_EQ(k.text(pathField), messageLine(text::pathPrompt));

    // The focus is back in the path field, which holds the hint again:
    // what is typed replaces it.
    ASSERT_TRUE(physicalKeys({"type next"}));
    EXPECT_TRUE(waitForText(k, pathField, "next")) << "the field shows " << k.text(pathField);
}

// Held down, Enter asks once it comes up; its repeats do not answer the
// question.
TEST_F(Keyboard, EnterHeldDownAsksWhenItComesUp) {
    const std::string file = data.file("d.txt", "kept");
    auto& k = start(quoted(file));
    ASSERT_TRUE(physicalKeys({"type .log", "keydown Return", "sleep 1.5"}));
    EXPECT_TRUE(k.dialogs().empty()) << "asked while Enter was held down";
    ASSERT_TRUE(physicalKeys({"keyup Return"}));
    ASSERT_TRUE(k.waitForBox()) << "no question after Enter came up";
    settle(500);
    ASSERT_NO_FATAL_FAILURE(declineChange(k));
    EXPECT_EQ(namesIn(data.path()), Names{"d.txt"});
}

TEST_F(Keyboard, AClickSelectsTheHintWholeAndNothingElse) {
    auto& k = start();
    const RECT path = rectOf(k.control(pathField));
    const POINT inside{path.left + 60, (path.top + path.bottom) / 2};
    ASSERT_TRUE(physicalClick(inside));
    ASSERT_TRUE(physicalKeys({"type abcdefghijklmnop"}));
    ASSERT_TRUE(waitForText(k, pathField, "abcdefghijklmnop"))
        << "the field shows " << k.text(pathField);
    // A typed text is no hint: a click puts the caret where it lands. (Late
    // enough not to make a double click with the first, which selects a word.)
    settle(GetDoubleClickTime() + 200);
    ASSERT_TRUE(physicalClick(inside));
    ASSERT_TRUE(physicalKeys({"type Z"}));
    EXPECT_TRUE(waitUntil([&] { return k.text(pathField).size() == 17; }))
        << "the field shows " << k.text(pathField);
    EXPECT_NE(k.text(pathField).find('Z'), 0u);
}

TEST_F(Keyboard, EnterAndTabInsertNothingInEitherField) {
    const std::string file = data.file("c.txt", "kept");
    auto& k = start(quoted(file));
    // Tab inserts no character: it moves the focus on, and Shift+Tab back.
    ASSERT_TRUE(physicalKeys({"type .lo", "key Tab", "key shift+Tab", "key End", "type g"}));
    ASSERT_TRUE(waitForText(k, extField, ".log")) << "the field shows " << k.text(extField);
    ASSERT_TRUE(physicalKeys({"key Return"}));
    ASSERT_NO_FATAL_FAILURE(declineChange(k));
    EXPECT_EQ(k.text(extField), ".log");
    EXPECT_EQ(k.focus(), k.control(extField));

    const RECT path = rectOf(k.control(pathField));
    ASSERT_TRUE(physicalClick(POINT{path.right - 10, (path.top + path.bottom) / 2}));
    ASSERT_TRUE(physicalKeys({"key End", "key Tab", "key shift+Tab", "key KP_Enter"}));
    ASSERT_NO_FATAL_FAILURE(declineChange(k));
    EXPECT_EQ(k.text(pathField), file);
    EXPECT_EQ(k.text(extField), ".log");
    EXPECT_EQ(k.focus(), k.control(pathField));
    EXPECT_EQ(namesIn(data.path()), Names{"c.txt"});
}

TEST_F(Keyboard, ShiftF10AndTheMenuKeyOpenTheWindowMenuAtTheTopLeft) {
    const std::string file = data.file("a.txt", "x");
    auto& k = start(quoted(file));
    ASSERT_TRUE(physicalKeys({"type .log", "key Return"}));
    ASSERT_EQ(confirmAndFinish(k), messageLine(text::runFinished));

    ASSERT_TRUE(physicalKeys({"key shift+F10"}));
    ASSERT_NO_FATAL_FAILURE(expectMenuAtTopLeft(k));
    ASSERT_NO_FATAL_FAILURE(undoIsAskedFor(k));
    EXPECT_EQ(namesIn(data.path()), Names{"a.log"});

    ASSERT_TRUE(physicalKeys({"key Menu"}));
    ASSERT_NO_FATAL_FAILURE(expectMenuAtTopLeft(k));
    ASSERT_TRUE(physicalKeys({"key Escape"}));
    EXPECT_TRUE(waitUntil([&] { return !k.windowMenuOpen(); }));
    // The key did not reach the field: it holds no character of it.
    EXPECT_EQ(k.text(extField), "");
}

// While a run works the menu keys open nothing, as the right click does not;
// the run goes on to its notice.
TEST_F(Keyboard, DuringARunTheMenuKeysOpenNothing) {
    data.file("a.log", "taken");
    for (int n = 2; n <= 600; ++n)
        data.file("a(" + std::to_string(n) + ").log", "taken");
    const std::string file = data.file("a.txt", "mine");
    auto& k = start(quoted(file));
    ASSERT_TRUE(physicalKeys({"type .log", "key Return"}));
    Box question = k.waitForBox();
    ASSERT_TRUE(question && question.answer(idYes));
    ASSERT_TRUE(physicalKeys({"key shift+F10", "key Menu"}));
    settle(300);
    EXPECT_FALSE(k.windowMenuOpen()) << "a menu opened during the run";
    Box notice = k.waitForBox(20000);
    ASSERT_TRUE(notice) << "no notice at the end of the run";
    EXPECT_EQ(notice.text(), messageLine(text::runFinished) + "\r\n" +
                                 messageLine(text::numberedNameGiven) + "a(601).log");
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_FALSE(k.windowMenuOpen());
}

TEST_F(Keyboard, TheNoticeNamesTheNumberedNameTheFileGot) {
    data.file("a.log", "taken");
    const std::string file = data.file("a.txt", "mine");
    auto& k = start(quoted(file));
    ASSERT_TRUE(physicalKeys({"type .log", "key Return"}));
    EXPECT_EQ(confirmAndFinish(k), messageLine(text::runFinished) + "\r\n" +
                                       messageLine(text::numberedNameGiven) + "a(2).log");
    EXPECT_EQ(namesIn(data.path()), (Names{"a(2).log", "a.log"}));
}

TEST_F(Keyboard, TheNoDotQuestionNamesWhatTheFileWillBeCalled) {
    const std::string file = data.file("a.txt", "x");
    auto& k = start(quoted(file));
    ASSERT_TRUE(physicalKeys({"type txt", "key Return"}));
    // The one question names the name and says that the dot is missing.
    Box ask = k.waitForBox();
    ASSERT_TRUE(ask) << "no question";
    EXPECT_EQ(ask.text(), "a.txt → atxt\r\n\r\n" +
                              filled(messageLine(text::singleCount), {"1", "［.txt］", "［txt］"}) +
                              "\r\n" + messageLine(text::noLeadingDot) + "\r\n\r\n" +
                              messageLine(text::confirmChange));
    ASSERT_TRUE(ask.answer(idYes));
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice.text(), messageLine(text::runFinished));
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), Names{"atxt"});
}

// Run only on a display without a window manager (the driver picks these out
// when KAERU_E2E_BARE_DISPLAY is set). There the X input focus follows the
// pointer, so the pointer rests on the window, as the user's hand would put it.
class BareDisplay : public Keyboard {};

TEST_F(BareDisplay, TypingAtOnceAndAltSpaceOpensTheWindowMenu) {
    const std::string file = data.file("a.txt", "x");
    auto& k = start(quoted(file));
    pointerTo(k.onPanel(274, 47));
    ASSERT_TRUE(physicalKeys({"type .log"}));
    ASSERT_TRUE(waitForText(k, extField, ".log")) << "the field shows " << k.text(extField);
    ASSERT_TRUE(physicalKeys({"key Return"}));
    ASSERT_EQ(confirmAndFinish(k), messageLine(text::runFinished));
    pointerTo(k.onPanel(274, 47));

    ASSERT_TRUE(physicalKeys({"key alt+space"}));
    ASSERT_NO_FATAL_FAILURE(expectMenuAtTopLeft(k));
    ASSERT_NO_FATAL_FAILURE(undoIsAskedFor(k));
    EXPECT_EQ(namesIn(data.path()), Names{"a.log"});
}

// The darkest pixel inside a field, off its sunken edge.
int darkestIn(HWND field) {
    RECT r = rectOf(field);
    InflateRect(&r, -3, -3);
    const Picture p = Picture::screen(r);
    int darkest = 255;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const Colour c = p.at(x, y);
            darkest = std::min({darkest, static_cast<int>(c >> 16),
                                static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF)});
        }
    return darkest;
}

// The hint is drawn grey, a typed path black: read from the field's pixels.
TEST_F(Keyboard, TheHintIsGreyAndATypedPathBlack) {
    auto& k = start();
    ASSERT_EQ(k.text(pathField), messageLine(text::pathPrompt));
    int hint = 0;
    // Drawn (darker than white), but nowhere near black.
    EXPECT_TRUE(waitUntil([&] {
        hint = darkestIn(k.control(pathField));
        return hint < 230;
    })) << "no hint drawn";
    EXPECT_GE(hint, 90) << "the hint is drawn as dark as a value";

    ASSERT_TRUE(physicalClick(k.controlCentre(pathField)));
    ASSERT_TRUE(physicalKeys({"type data.txt"}));
    ASSERT_TRUE(waitForText(k, pathField, "data.txt")) << "the field shows " << k.text(pathField);
    // The focus elsewhere, so that no caret or selection is read.
    ASSERT_TRUE(physicalClick(k.controlCentre(extField)));
    int typed = 255;
    EXPECT_TRUE(waitUntil([&] {
        typed = darkestIn(k.control(pathField));
        return typed < 60;
    })) << "the typed path is drawn at "
        << typed;
}

// The Enter that answers the first question, held down, does not answer the
// next box with its repeats: the box waits for a key pressed while it is open.
TEST_F(Keyboard, AKeyHeldSinceBeforeAQuestionDoesNotAnswerIt) {
    const std::string a = data.file("a.txt", "1");
    const std::string b = data.file("b.txt", "2");
    auto& k = start(quoted(a) + " " + quoted(b));
    ASSERT_TRUE(physicalKeys({"type .log"}));
    ASSERT_TRUE(waitForText(k, extField, ".log"));
    k.clickControl(changeButton);
    Box first = k.waitForBox();
    ASSERT_TRUE(first) << "no question";
    ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == first.hwnd(); }))
        << "the question is not the foreground window";
    ASSERT_TRUE(physicalKeys({"keydown Return", "sleep 2.5"}));
    const bool firstAnswered = !IsWindow(first.hwnd()) || !IsWindowVisible(first.hwnd());
    Box next = k.waitForBox(1000);
    ASSERT_TRUE(physicalKeys({"keyup Return"}));
    ASSERT_TRUE(firstAnswered) << "a fresh Enter did not answer the question";
    ASSERT_TRUE(next) << "the held Enter answered every box after the first";
    settle(300);
    ASSERT_TRUE(IsWindowVisible(next.hwnd())) << "the release of Enter answered the box";
    if (next.hasButton(idNo)) {
        // A second question: nothing changed before it is answered.
        EXPECT_EQ(namesIn(data.path()), (Names{"a.txt", "b.txt"}));
        ASSERT_TRUE(next.answer(idNo));
        Box stopped = k.waitForBox();
        ASSERT_TRUE(stopped) << "no notice after No";
        ASSERT_TRUE(stopped.answer(idOk));
        EXPECT_EQ(namesIn(data.path()), (Names{"a.txt", "b.txt"}));
    } else {
        ASSERT_TRUE(next.answer(idOk));
    }
}

// After a refusal the field at fault has the focus with its text selected:
// what is typed next replaces the path that names nothing, or the extension
// that cannot be taken.
TEST_F(Keyboard, AfterARefusalTypingReplacesWhatWasRefused) {
    const std::string file = data.file("a.txt", "kept");
    struct Case {
        const char* name;
        std::string path, ext;
        std::size_t refusal;
        int field;
    };
    const Case cases[] = {
        {"a path that names nothing", data.path() + "\\gone.txt", ".log", text::pathNotFound,
         pathField},
        {"an extension with a character names cannot hold", file, ".l*g", text::invalidCharWarning,
         extField},
    };
    auto& k = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        k.typeInto(pathField, c.path);
        k.typeInto(extField, c.ext);
        k.clickControl(changeButton);
        Box refusal = k.waitForBox();
        ASSERT_TRUE(refusal) << "no refusal";
        const std::string told = refusal.text();
        EXPECT_EQ(told.substr(0, told.find("\r\n")), messageLine(c.refusal));
        ASSERT_TRUE(refusal.answer(idOk));
        ASSERT_TRUE(waitUntil([&] {
            return k.ownsForeground() && k.focus() == k.control(c.field);
        })) << "the focus is not in the field at fault";
        ASSERT_TRUE(physicalKeys({"type next"}));
        EXPECT_TRUE(waitForText(k, c.field, "next")) << "the field shows " << k.text(c.field);
    }
    EXPECT_EQ(namesIn(data.path()), Names{"a.txt"});
}

} // namespace
} // namespace e2e
