// The browse button's open-file dialog: a chosen file fills the path field,
// cancelling leaves the field as it was.

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

class Browse : public KaeruTest {};

TEST_F(Browse, ChosenFileFillsThePathField) {
    TempFolder data;
    const std::string file = data.file("かえる 写真.jpg", "x");
    auto& k = start();
    k.clickControl(browseButton);
    FileDialog dialog = k.waitForFileDialog();
    ASSERT_TRUE(dialog) << "no open-file dialog";
    EXPECT_EQ(dialog.fileTypes(), "すべてのファイル (*.*)");
    EXPECT_EQ(windowText(dialog.nameField()), "");
    dialog.typeName(file);
    EXPECT_EQ(windowText(dialog.nameField()), file);
    ASSERT_TRUE(dialog.open());
    EXPECT_TRUE(waitUntil([&] { return k.text(pathField) == file; }))
        << "the path field shows " << k.text(pathField);
}

TEST_F(Browse, CancelLeavesATypedPathAlone) {
    TempFolder data;
    const std::string other = data.file("other.txt", "x");
    auto& k = start();
    const std::string typed = "C:\\手で 入力\\ファイル.txt";
    k.typeInto(pathField, typed);
    ASSERT_EQ(k.text(pathField), typed);
    k.clickControl(browseButton);
    FileDialog dialog = k.waitForFileDialog();
    ASSERT_TRUE(dialog) << "no open-file dialog";
    dialog.typeName(other);
    ASSERT_TRUE(dialog.cancel());
    settle(500);
    EXPECT_EQ(k.text(pathField), typed);
    EXPECT_TRUE(k.dialogs().empty());
}

} // namespace
} // namespace e2e
