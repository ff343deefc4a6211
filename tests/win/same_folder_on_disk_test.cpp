// The folder listing and the same-folder run on a real folder, through the
// real file operations; only the message boxes are answered by the test.

#include "core/app/app_state.h"
#include "core/app/text_lines.h"
#include "core/app/texts.h"
#include "core/session/engine_session.h"
#include "win/engine/file_ops.h"
#include "core/engine/base/user_interface.h"
#include "win/engine/win_file_system.h"
#include "win/runtime/resource_texts.h"
#include "tests/win/temp_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kaeru::win {
namespace {

using Names = std::vector<std::string>;

// The system promises no order for a listing, so results and expectations are both put in byte
// order before they are compared. Taking the vector by value lets a braced list be passed and
// leaves the caller's own copy alone.
Names sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

class Listing : public TempFolderTest {
  protected:
    // The pattern is joined to the test's own root, so a test writes "*.txt" and not a full path.
    Names list(const std::string& pattern, kaeru::EntryKind kind) {
        return sorted(listNames(at(pattern), kind));
    }
};

TEST_F(Listing, FilesOrFoldersNeverTheDotEntries) {
    makeFile("a.txt", "");
    makeFile(hyouji + ".txt", "");
    makeFile("b.log", "");
    // A folder with a file's extension: "*.txt" matches it by name, so only its attribute keeps it
    // out of the files.
    makeFolder("sub.txt");
    makeFolder(so);
    EXPECT_EQ(list("*", kaeru::EntryKind::files), sorted({"a.txt", "b.log", hyouji + ".txt"}));
    EXPECT_EQ(list("*", kaeru::EntryKind::folders), sorted({"sub.txt", so}));
    EXPECT_EQ(list("*.txt", kaeru::EntryKind::files), sorted({"a.txt", hyouji + ".txt"}));
    EXPECT_EQ(list("*.txt", kaeru::EntryKind::folders), Names{"sub.txt"});
    EXPECT_TRUE(list("*.zip", kaeru::EntryKind::files).empty());
    // Called directly, because list would put the root before the empty text and so never pass an
    // empty pattern, for which listNames returns before any search.
    EXPECT_TRUE(listNames("", kaeru::EntryKind::files).empty());
}

TEST_F(Listing, HiddenAndSystemEntriesAreListed) {
    makeFile("hidden.txt", "");
    makeFile("system.txt", "");
    makeFolder("hidden");
    // The attributes are set afterwards because makeFile creates its files with
    // FILE_ATTRIBUTE_NORMAL.
    ASSERT_TRUE(SetFileAttributesW(wideOf(at("hidden.txt")).c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(SetFileAttributesW(wideOf(at("system.txt")).c_str(), FILE_ATTRIBUTE_SYSTEM));
    ASSERT_TRUE(SetFileAttributesW(wideOf(at("hidden")).c_str(),
                                   FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_EQ(list("*.txt", kaeru::EntryKind::files), (Names{"hidden.txt", "system.txt"}));
    EXPECT_EQ(list("*", kaeru::EntryKind::folders), Names{"hidden"});
}

// A name of any character comes back as it is, never as a code page's
// look-alike (the yen sign as a backslash) or "?", which would name another
// entry or none. (A name that is not valid UTF-16, the one kind left out,
// cannot be made under Wine.)
TEST_F(Listing, ANameOfAnyCharacterIsListedAsItIs) {
    makeFile("plain.txt", "");
    for (const wchar_t* name :
         {L"a\u00A5b.txt", L"\uD55C.txt", L"caf\u00E9.txt", L"\U0001F4F7.txt"}) {
        // The wide name goes to the system without passing through wideOf, so a fault in the
        // conversion cannot hide by being made both when the file is created and when it is
        // listed.
        const std::wstring path = wideOf(root_) + L"\\" + name;
        ScopedHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(file);
    }
    const Names all = sorted({"a¥b.txt", "café.txt", "plain.txt", "한.txt", "📷.txt"});
    EXPECT_EQ(list("*.txt", kaeru::EntryKind::files), all);
    // Only the kind listed is given, and nothing is left out.
    makeFolder("sub");
    // listNames puts here the entries whose names do not convert, so an empty list shows that none
    // was skipped.
    std::vector<std::string> unhandled;
    EXPECT_EQ(sorted(listNames(at("*.txt"), kaeru::EntryKind::files, &unhandled)), all);
    EXPECT_TRUE(unhandled.empty());
    // listNames only appends to this list. Clearing it keeps a failure above from causing another
    // below, since EXPECT lets the test go on.
    unhandled.clear();
    EXPECT_EQ(listNames(at("*"), kaeru::EntryKind::folders, &unhandled), Names{"sub"});
    EXPECT_TRUE(unhandled.empty());
    EXPECT_TRUE(listNames(at("*.zip"), kaeru::EntryKind::files, &unhandled).empty());
    EXPECT_TRUE(unhandled.empty());
}

// Answers every question Yes (or No when told) and records the boxes.
class YesUi : public UserInterface {
  public:
    struct Box {
        std::string text, caption;
        int style;
    };
    std::vector<Box> boxes;
    int answer = answerYes;
    std::vector<std::string> titles;

    int messageBox(const std::string& text, const std::string& caption, int style) override {
        boxes.push_back({text, caption, style});
        // The low four bits of a style hold its set of buttons; the mask drops icon and other
        // flags, so a question with an icon still counts as one. Any other box gets OK, even when
        // answer is No.
        return (style & 0xF) == styleYesNo ? answer : answerOk;
    }
    void setStatusTitle(const std::string& title) override { titles.push_back(title); }
    void shortYield() override {}
    void resetFields(const std::string&, kaeru::KeptFields) override {}
};

class SameFolderOnDisk : public TempFolderTest {
  protected:
    AppState state;
    WinFileSystem files;
    YesUi ui;
    std::string program; // the program folder, where the report goes

    void SetUp() override {
        // The base makes root_, which at() and makeFolder need, so it must run first.
        TempFolderTest::SetUp();
        makeFolder("program");
        program = at("program");
        setTextState(state, win::resourceTexts(), program);
        // The entries to rename have a folder apart from the program's, so the report is never
        // counted among them.
        makeFolder("data");
    }

    // Fills the fields as a user would and starts the change. The path names a single entry, and
    // sameFolderAll extends the run to its like in the same folder. The boxes are emptied first,
    // so boxes[0] is this run's question.
    void run(const std::string& path, const std::string& ext) {
        ui.boxes.clear();
        state.pathText = path;
        state.newExtText = ext;
        state.sameFolderAll = 1;
        // requestInFields reads the state, so the fields above must be set before this call.
        runExtensionChange(state, files, ui, requestInFields(state));
    }
    // Without a name it gives the folder itself, with no backslash at the end.
    std::string data(const std::string& name = "") const {
        return at("data") + (name.empty() ? "" : "\\" + name);
    }
    Names namesInData() { return sorted(listNames(data("*"), kaeru::EntryKind::files)); }
    // Reads the file anew at each call; when there is no report the text is "<absent>".
    std::string report() { return reportAt(state.ownFiles.report); }
};

// The marks of the report: a circle before a renamed entry, a cross before a failed one, and a
// full-width space before the lines that belong to it.
const std::string circle = "○", cross = "×", wide = "　";

TEST_F(SameFolderOnDisk, AThousandFilesAreRenamed) {
    Names expected;
    for (int i = 0; i < 1000; ++i) {
        makeFile("data\\f" + std::to_string(i) + ".txt", std::to_string(i));
        expected.push_back("f" + std::to_string(i) + ".log");
    }
    // Its extension differs from that of f0.txt, so the run must pass it by.
    makeFile("data\\keep.doc", "doc");
    expected.push_back("keep.doc");
    run(data("f0.txt"), ".log");
    EXPECT_EQ(namesInData(), sorted(expected));
    EXPECT_EQ(contentOf(data("f999.log")), "999");
    // Stops here if a box is missing, since both are indexed below.
    ASSERT_EQ(ui.boxes.size(), 2u);
    const TextCatalogue& texts = state.texts;
    // The question counts the entries and names none: the list shows them.
    const std::string count = texts[text::sameFolderCount];
    // Only the part of the sentence before its second placeholder is compared, with 1000 filled
    // in.
    EXPECT_NE(ui.boxes[0].text.find(fillIn(count.substr(0, count.find("%2")), {"1000"})),
              std::string::npos);
    EXPECT_EQ(ui.boxes[0].text.find("f0.txt"), std::string::npos);
    // Only the count that is not zero is named.
    const std::string counts = texts[text::sameFolderCounts];
    // Cut at the first "、", this leaves the part about renamed entries. Finding a line end
    // straight after it shows that no other count follows.
    const std::string renamedPart = counts.substr(0, counts.find("、"));
    EXPECT_NE(ui.boxes[1].text.find(fillIn(renamedPart, {"1000"}) + "\r\n"), std::string::npos);
    EXPECT_EQ(ui.boxes[1].text.find(fillIn(counts, {"1000", "0", "0"})), std::string::npos);
    const std::string rep = report();
    // Each entry takes two lines, its old name and its new one, and a blank line closes the group:
    // 2 * 1000 + 1 = 2001.
    EXPECT_EQ(std::count(rep.begin(), rep.end(), '\n'), 2 * 1000 + 1);
}

TEST_F(SameFolderOnDisk, AMixWithCollisionsHiddenFilesAndTrailBytes) {
    makeFile("data\\a.txt", "a");
    makeFile("data\\a.log", "taken"); // a.txt must take a number
    makeFile("data\\" + hyouji + ".txt", "hyouji");
    // The extension in capitals must still match the .txt of the chosen file.
    makeFile("data\\" + so + ".TXT", "so");
    makeFile("data\\hidden.txt", "hidden");
    ASSERT_TRUE(SetFileAttributesW(wideOf(data("hidden.txt")).c_str(), FILE_ATTRIBUTE_HIDDEN));
    makeFile("data\\page.text", "other extension");
    makeFolder("data\\folder.txt"); // a folder: not a file of the run
    run(data("a.txt"), ".log");

    EXPECT_EQ(namesInData(), sorted({"a(2).log", "a.log", "hidden.log", "page.text",
                                     hyouji + ".log", so + ".log"}));
    // The contents tell the two apart: the file that held a.log keeps it, and the renamed one has
    // the number.
    EXPECT_EQ(contentOf(data("a(2).log")), "a");
    EXPECT_EQ(contentOf(data("a.log")), "taken");
    EXPECT_EQ(contentOf(data(hyouji + ".log")), "hyouji");
    EXPECT_EQ(contentOf(data(so + ".log")), "so");
    EXPECT_TRUE(isFolder(data("folder.txt")));
    EXPECT_NE(report().find(circle + "a.txt\r\n" + wide + "a(2).log\r\n"), std::string::npos);
    EXPECT_NE(report().find(circle + so + ".TXT\r\n" + wide + so + ".log\r\n"), std::string::npos);
}

TEST_F(SameFolderOnDisk, AFailedEntryIsReportedAndTheRunGoesOn) {
    makeFile("data\\a.txt", "a");
    makeFile("data\\b.txt", "held");
    makeFile("data\\c.txt", "c");
    // Held open without delete sharing: it cannot be renamed.
    ScopedHandle held(CreateFileW(wideOf(data("b.txt")).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held);
    run(data("a.txt"), ".log");
    EXPECT_EQ(namesInData(), (Names{"a.log", "b.txt", "c.log"}));
    // The whole report is compared. The failed entry has its own group after the renamed ones, so
    // b.txt comes after c.txt, with the reason on a third line.
    EXPECT_EQ(report(), circle + "a.txt\r\n" + wide + "a.log\r\n" + circle + "c.txt\r\n" + wide +
                            "c.log\r\n\r\n" + cross + "b.txt\r\n" + wide + "b.log\r\n" + wide +
                            state.texts[text::reasonInUse] + "\r\n\r\n");
}

TEST_F(SameFolderOnDisk, FoldersInFolderMode) {
    for (const std::string& f : Names{"photos", "music", hyouji, "old.2019"})
        makeFolder("data\\" + f);
    makeFile("data\\photos\\frog.jpg", "jpeg");
    makeFile("data\\notes", "a file without extension");
    // The chosen path is a folder without an extension, so the run takes the folders that have
    // none either. In old.2019 the part after the dot counts as an extension, so it stays, and so
    // does the file notes.
    run(data("photos"), ".old");
    EXPECT_EQ(sorted(listNames(data("*"), kaeru::EntryKind::folders)),
              sorted({"music.old", "old.2019", "photos.old", hyouji + ".old"}));
    EXPECT_EQ(contentOf(data("photos.old\\frog.jpg")), "jpeg");
    EXPECT_EQ(contentOf(data("notes")), "a file without extension");
}

TEST_F(SameFolderOnDisk, NoLeavesEverythingAsItWas) {
    makeFile("data\\a.txt", "a");
    makeFile("data\\b.txt", "b");
    ui.answer = answerNo;
    run(data("a.txt"), ".log");
    EXPECT_EQ(namesInData(), (Names{"a.txt", "b.txt"}));
    // A refused run writes no report at all, not an empty one.
    EXPECT_EQ(report(), "<absent>");
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].text, state.texts[text::changeCancelled]);
}

} // namespace
} // namespace kaeru::win
