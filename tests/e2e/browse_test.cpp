// The browse button's open-file dialog: a chosen file fills the path field,
// cancelling leaves the field as it was, a missing name is refused by the
// dialog itself; the window menu's folder picker puts a folder there. After
// either, the keys go to the field used last, and paths handed over while the
// dialog was open do not replace what the user picked.

#include "tests/e2e/harness.h"

#include <commctrl.h>

#include <cstdio>

#include <vector>

namespace e2e {
namespace {

using Names = std::vector<std::string>;

class Browse : public KaeruTest {};

// The newest of the program's boxes that is not `besides`.
Box waitForBoxBesides(const Kaeru& k, HWND besides, DWORD timeoutMs = 5000) {
    HWND found = nullptr;
    waitUntil(
        [&] {
            for (HWND h : k.dialogs())
                if (h != besides && descendants(h, 1148, "Edit").empty()) {
                    found = h;
                    return true;
                }
            return false;
        },
        timeoutMs);
    return Box(found);
}

// The system's folder picker: a box with a tree of folders.
HWND waitForFolderPicker(const Kaeru& k) {
    HWND found = nullptr;
    waitUntil([&] {
        for (HWND h : k.dialogs())
            if (!descendants(h, -1, "SysTreeView32").empty()) {
                found = h;
                return true;
            }
        return false;
    });
    return found;
}

// Opens the window menu with Shift+F10 and chooses its folder item by its key.
HWND openFolderPicker(Kaeru& k) {
    if (!physicalKeys({"key shift+F10"})) return nullptr;
    if (!waitUntil([&] { return k.windowMenuOpen(); })) return nullptr;
    if (!physicalKeys({"key f"})) return nullptr;
    return waitForFolderPicker(k);
}

bool waitForText(const Kaeru& k, int field, const std::string& text) {
    return waitUntil([&] { return k.text(field) == text; }, 3000);
}

TEST_F(Browse, ChosenFileFillsThePathField) {
    TempFolder data;
    const std::string file = data.file("かえる 写真.jpg", "x");
    auto& k = start();
    k.clickControl(browseButton);
    FileDialog dialog = k.waitForFileDialog();
    ASSERT_TRUE(dialog) << "no open-file dialog";
    EXPECT_EQ(windowText(dialog.hwnd()), messageLine(text::fileDialogTitle));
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

// A typed name of a missing file is refused where it is typed: the dialog
// says so and stays open; nothing reaches the path field.
TEST_F(Browse, AMissingNameIsRefusedByTheDialog) {
    TempFolder data;
    const std::string missing = data.path() + "\\ない.txt";
    auto& k = start();
    k.clickControl(browseButton);
    FileDialog dialog = k.waitForFileDialog();
    ASSERT_TRUE(dialog) << "no open-file dialog";
    dialog.typeName(missing);
    PostMessageW(dialog.hwnd(), WM_COMMAND, IDOK, 0);
    Box refusal = waitForBoxBesides(k, dialog.hwnd());
    ASSERT_TRUE(refusal) << "the dialog took a missing name";
    EXPECT_FALSE(refusal.hasButton(idYes)) << "it offers to create " << refusal.text();
    ASSERT_TRUE(refusal.answer(refusal.hasButton(idOk) ? idOk : idCancel));
    EXPECT_TRUE(IsWindowVisible(dialog.hwnd())) << "the dialog closed on a missing name";
    ASSERT_TRUE(dialog.cancel());
    EXPECT_EQ(k.text(pathField), messageLine(text::pathPrompt));
    EXPECT_FALSE(fileExists(missing));
}

// The window menu's folder picker opens at the folder of the entry in the
// path field; the folder picked there is renamed like any other.
TEST_F(Browse, TheFolderPickerPutsAFolderInThePathField) {
    ASSERT_TRUE(physicalInputAvailable());
    TempFolder data;
    const std::string folder = data.path() + "\\写真 2026";
    ASSERT_TRUE(CreateDirectoryW(wideFromUtf8(folder).c_str(), nullptr));
    const std::string inside = data.file("写真 2026\\a.jpg", "x");
    auto& k = start("\"" + inside + "\"");
    // Under Wine the picker now and then (about one opening in five, under
    // load) shows its default folder although the start folder was selected
    // when it opened; the cause was not found. The start folder is a help,
    // not the road: then the entry goes back into the field and the picker
    // is opened again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        HWND picker = openFolderPicker(k);
        ASSERT_TRUE(picker) << "no folder picker";
        bool prompt = false;
        for (HWND h : descendants(picker, -1, "Static"))
            prompt = prompt || windowText(h) == messageLine(text::folderDialogPrompt);
        EXPECT_TRUE(prompt) << "the picker does not say what to pick";
        // It fills its tree and selects the start folder after it shows: OK
        // once the selection has left the tree's root (the desktop).
        const auto trees = descendants(picker, -1, "SysTreeView32");
        ASSERT_FALSE(trees.empty());
        EXPECT_TRUE(waitUntil([&] {
            const LRESULT caret = SendMessageW(trees.front(), TVM_GETNEXTITEM, TVGN_CARET, 0);
            const LRESULT root = SendMessageW(trees.front(), TVM_GETNEXTITEM, TVGN_ROOT, 0);
            return caret != 0 && caret != root;
        })) << "the picker selected no folder";
        PostMessageW(picker, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(waitUntil([&] { return !IsWindow(picker) || !IsWindowVisible(picker); }));
        if (waitForText(k, pathField, folder)) break;
        std::printf("the picker gave %s\n", k.text(pathField).c_str());
        k.typeInto(pathField, inside);
        ASSERT_TRUE(physicalClick(k.controlCentre(extField)));
    }
    ASSERT_EQ(k.text(pathField), folder);

    // The keys go to the extension field, which had them before.
    ASSERT_TRUE(physicalKeys({"type .bak"}));
    ASSERT_TRUE(waitForText(k, extField, ".bak")) << "the field shows " << k.text(extField);
    ASSERT_TRUE(physicalKeys({"key Return"}));
    Box question = k.waitForBox();
    ASSERT_TRUE(question) << "no question";
    ASSERT_TRUE(question.answer(idYes));
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice) << "no notice";
    ASSERT_TRUE(notice.answer(idOk));
    EXPECT_EQ(namesIn(data.path()), Names{"写真 2026.bak"});
}

// After 開く or キャンセル the keys typed go to the field the user had last,
// not to the dialog's owner.
TEST_F(Browse, AfterTheDialogTheKeysGoToTheFieldUsedLast) {
    ASSERT_TRUE(physicalInputAvailable());
    TempFolder data;
    const std::string file = data.file("a.txt", "x");
    auto& k = start();
    // The path field, clicked and typed in.
    ASSERT_TRUE(physicalClick(k.controlCentre(pathField)));
    ASSERT_TRUE(physicalKeys({"type abc"}));
    ASSERT_TRUE(waitForText(k, pathField, "abc")) << "the field shows " << k.text(pathField);
    k.clickControl(browseButton);
    FileDialog dialog = k.waitForFileDialog();
    ASSERT_TRUE(dialog) << "no open-file dialog";
    ASSERT_TRUE(dialog.cancel());
    // Keys typed before the program is in front again go to no window of it.
    ASSERT_TRUE(waitUntil([&] { return k.ownsForeground() && k.focus() == k.control(pathField); }))
        << "the path field does not have the keys again";
    ASSERT_TRUE(physicalKeys({"type d"}));
    EXPECT_TRUE(waitForText(k, pathField, "abcd")) << "the field shows " << k.text(pathField);

    // The extension field, then a file picked with 開く.
    ASSERT_TRUE(physicalClick(k.controlCentre(extField)));
    k.clickControl(browseButton);
    dialog = k.waitForFileDialog();
    ASSERT_TRUE(dialog) << "no open-file dialog";
    dialog.typeName(file);
    ASSERT_TRUE(dialog.open());
    ASSERT_TRUE(waitForText(k, pathField, file)) << "the field shows " << k.text(pathField);
    ASSERT_TRUE(waitUntil([&] { return k.ownsForeground() && k.focus() == k.control(extField); }))
        << "the extension field does not have the keys again";
    ASSERT_TRUE(physicalKeys({"type .log"}));
    EXPECT_TRUE(waitForText(k, extField, ".log")) << "the field shows " << k.text(extField);
}

// A later copy hands a file over while the dialog is open: the file the user
// then picks is the one in the field, and the user hears that the one handed
// over was not taken.
TEST_F(Browse, AHandOverWhileTheDialogIsOpenDoesNotReplaceThePick) {
    TempFolder data;
    const std::string picked = data.file("picked.txt", "p");
    const std::string handed = data.file("handed.txt", "h");
    auto& k = start();
    k.clickControl(browseButton);
    FileDialog dialog = k.waitForFileDialog();
    ASSERT_TRUE(dialog) << "no open-file dialog";
    HANDLE second = startAgain(k.folder(), "\"" + handed + "\"");
    ASSERT_TRUE(second) << "no second copy";
    DWORD status = 1;
    EXPECT_EQ(WaitForSingleObject(second, 20000), WAIT_OBJECT_0) << "the second copy runs on";
    GetExitCodeProcess(second, &status);
    CloseHandle(second);
    EXPECT_EQ(status, 0u);
    dialog.typeName(picked);
    ASSERT_TRUE(dialog.open());
    Box notice = k.waitForBox();
    ASSERT_TRUE(notice) << "the hand-over was dropped without a word";
    EXPECT_EQ(notice.text(), filled(messageLine(text::handOverNotTaken), {"1"}));
    ASSERT_TRUE(notice.answer(idOk));
    settle(500);
    EXPECT_EQ(k.text(pathField), picked);

    // Cancelled, the dialog picked nothing: what was handed over meanwhile
    // is taken as usual.
    k.clickControl(browseButton);
    dialog = k.waitForFileDialog();
    ASSERT_TRUE(dialog) << "no open-file dialog";
    second = startAgain(k.folder(), "\"" + handed + "\"");
    ASSERT_TRUE(second) << "no second copy";
    EXPECT_EQ(WaitForSingleObject(second, 20000), WAIT_OBJECT_0) << "the second copy runs on";
    CloseHandle(second);
    ASSERT_TRUE(dialog.cancel());
    EXPECT_TRUE(waitForText(k, pathField, handed)) << "the field shows " << k.text(pathField);
    EXPECT_TRUE(k.dialogs().empty());
}

} // namespace
} // namespace e2e
