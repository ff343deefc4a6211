// Files dropped onto the window from outside, by a real X drag and drop: a
// small X client offers the paths as text/uri-list at a point of the window,
// as a file manager does. The path field takes one dropped path as it is,
// several as a selection.

#include "tests/e2e/harness.h"

#include <algorithm>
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

// Each place takes a name of another script, outside code page 932 too.
TEST_F(FileDrop, OnAnyPartOfTheWindowFillsThePathFieldWithTheFullPath) {
    const char* stems[] = {"表示", "café", "한국", "📷"};
    auto& k = start();
    int n = 0;
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const std::string file = data.file(stems[n] + std::to_string(n + 1) + ".txt", "x");
        ++n;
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

// Dropped together, a name beyond the first plane of characters (📷, a
// surrogate pair) and one outside code page 932 are both taken and renamed.
TEST_F(FileDrop, OfSeveralNamesOfAnyScriptEveryOneIsRenamed) {
    const std::string photo = data.file("📷.jpeg", "photo");
    const std::string street = data.file("Straße.txt", "street");
    auto& k = start();
    ASSERT_TRUE(dropOnto(k.onPanel(140, 100), {photo, street}));
    ASSERT_TRUE(waitUntil([&] {
        return k.text(pathField) == quoted({photo, street});
    })) << "the path field shows "
        << k.text(pathField);
    EXPECT_TRUE(k.dialogs().empty()) << "a box came up for the drop";
    k.typeInto(extField, ".bak");
    k.clickControl(changeButton);
    Box question = k.waitForBox();
    ASSERT_TRUE(question) << "no question";
    std::vector<std::string> rows;
    for (const ListRow& row : question.listRows())
        rows.push_back(row.oldName + " → " + row.newName);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"Straße.txt → Straße.bak", "📷.jpeg → 📷.bak"}));
    ASSERT_TRUE(question.answer(idYes));
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice) << "no closing notice";
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), (std::vector<std::string>{"Straße.bak", "📷.bak"}));
    EXPECT_EQ(readFile(data.path() + "\\📷.bak"), "photo");
    EXPECT_EQ(readFile(data.path() + "\\Straße.bak"), "street");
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
