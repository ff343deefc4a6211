// Files dropped onto the window from outside, by a real X drag and drop: a
// small X client offers the paths as text/uri-list at a point of the window,
// as a file manager does. The path field takes one dropped path as it is,
// several as a selection.

#include "tests/e2e/harness.h"

#include <vector>

namespace e2e {
namespace {

class FileDrop : public KaeruTest {
  protected:
    TempFolder data{"drop"};
};

struct Place {
    const char* name;
    POINT (*at)(const Kaeru&);
};

const Place places[] = {
    {"title strip", [](const Kaeru& k) { return k.onStrip(100, 8); }},
    {"path field", [](const Kaeru& k) { return k.controlCentre(pathField); }},
    {"extension field", [](const Kaeru& k) { return k.controlCentre(extField); }},
    {"panel footer", [](const Kaeru& k) { return k.onPanel(140, 100); }},
};

TEST_F(FileDrop, OnAnyPartOfTheWindowFillsThePathFieldWithTheFullPath) {
    auto& k = start();
    int n = 0;
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const std::string file = data.file("表示" + std::to_string(++n) + ".txt", "x");
        ASSERT_TRUE(dropOnto(place.at(k), {file}));
        EXPECT_TRUE(waitUntil([&] { return k.text(pathField) == file; }))
            << "the path field shows " << k.text(pathField);
        EXPECT_TRUE(k.dialogs().empty());
    }
}

TEST_F(FileDrop, OfSeveralAllAreTakenAsASelectionAndAFolderToo) {
    const std::string folder = data.folder("写真");
    const std::string file = data.file("b.txt");
    auto& k = start();
    ASSERT_TRUE(dropOnto(k.onPanel(140, 100), {folder, file}));
    const std::string selection = "\"" + folder + "\" \"" + file + "\"";
    EXPECT_TRUE(waitUntil([&] { return k.text(pathField) == selection; }))
        << "the path field shows " << k.text(pathField);
}

// A name the code page cannot hold is refused; the rest are still taken.
TEST_F(FileDrop, OfSeveralANameTheCodePageCannotHoldIsRefusedAndTheRestTaken) {
    const std::string refused = data.file("café.txt");
    const std::string a = data.file("a.txt");
    const std::string b = data.file("b.txt");
    auto& k = start();
    ASSERT_TRUE(dropOnto(k.onPanel(140, 100), {a, refused, b}));
    Box refusal = k.waitForBox();
    ASSERT_TRUE(refusal) << "no refusal";
    EXPECT_EQ(refusal.text(), messageLine(text::unhandledName) + "\r\n" + data.path() +
                                  "\\caf?.txt\r\n" +
                                  filled(messageLine(text::unhandledNamesSkipped), {"1"}));
    ASSERT_TRUE(refusal.answer(idOk));
    EXPECT_TRUE(waitUntil([&] { return k.text(pathField) == "\"" + a + "\" \"" + b + "\""; }))
        << "the path field shows " << k.text(pathField);
}

TEST_F(FileDrop, ANameTheCodePageCannotHoldIsRefused) {
    const std::string file = data.file("café.txt");
    auto& k = start();
    const std::string before = k.text(pathField);
    ASSERT_TRUE(dropOnto(k.onPanel(140, 100), {file}));
    Box refusal = k.waitForBox();
    ASSERT_TRUE(refusal) << "no refusal";
    EXPECT_EQ(refusal.text(), messageLine(text::unhandledName) + "\r\n" + data.path() +
                                  "\\caf?.txt\r\n" +
                                  filled(messageLine(text::unhandledNamesSkipped), {"1"}));
    EXPECT_TRUE(refusal.hasButton(idOk));
    ASSERT_TRUE(refusal.answer(idOk));
    EXPECT_EQ(k.text(pathField), before);
}

// A drop while the run's closing notice is up reaches the path field only
// once the run is over: the run renames what it was asked to.
TEST_F(FileDrop, DuringARunChangesNothingOfThatRun) {
    const std::string first = data.file("a.txt");
    const std::string dropped = data.file("c.txt");
    auto& k = start();
    k.typeInto(pathField, first);
    k.typeInto(extField, ".log");
    k.clickControl(changeButton);
    Box confirmation = k.waitForBox();
    ASSERT_TRUE(confirmation);
    ASSERT_TRUE(confirmation.answer(idYes));
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice);
    notice.moveTo(POINT{0, 0});
    ASSERT_TRUE(dropOnto(k.onPanel(140, 100), {dropped}));
    settle(2500);
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_TRUE(waitUntil([&] { return k.text(pathField) == dropped; }))
        << "the path field shows " << k.text(pathField);
    EXPECT_EQ(namesIn(data.path()), (std::vector<std::string>{"a.log", "c.txt"}));
}

} // namespace
} // namespace e2e
