// The extension change run on a real folder, through the real file
// operations; only the message boxes are answered by the test.

#include "core/app/app_state.h"
#include "core/app/texts.h"
#include "core/engine/report/closing_notice.h"
#include "core/session/engine_session.h"
#include "core/engine/base/user_interface.h"
#include "core/intake/field_paths.h"
#include "core/text/path_parts.h"
#include "win/runtime/resource_texts.h"
#include "tests/win/temp_folder.h"
#include "win/engine/file_ops.h"
#include "win/engine/win_file_system.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace kaeru::win {
namespace {

struct Box {
    std::string text, caption;
    int style;
};

// Answers every question from a queue, Yes when it is empty; shows nothing.
class ScriptedUi : public UserInterface {
  public:
    std::vector<Box> boxes;
    std::deque<int> answers;

    int messageBox(const std::string& text, const std::string& caption, int style) override {
        boxes.push_back({text, caption, style});
        if (answers.empty()) return style == styleYesNo ? answerYes : answerOk;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // The request's one question, apart from the boxes, answered from the
    // same queue.
    std::vector<std::string> questions;
    int askWithList(const std::string& text, QuestionRows&, bool = false) override {
        questions.push_back(text);
        if (answers.empty()) return answerYes;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void setStatusTitle(const std::string&) override {}
    void shortYield() override {}
    void resetFields(const std::string&, kaeru::KeptFields) override {}
};

class EngineOnDisk : public TempFolderTest {
  protected:
    AppState state;
    WinFileSystem files;
    ScriptedUi ui;

    void SetUp() override {
        TempFolderTest::SetUp();
        // The report goes to the "program folder", here the test's own folder.
        setTextState(state, win::resourceTexts(), root_);
    }

    void run(const std::string& path, const std::string& ext) {
        ui.boxes.clear();
        state.pathText = path;
        state.newExtText = ext;
        runExtensionChange(state, files, ui, requestInFields(state));
    }
    std::string report() { return reportAt(state.ownFiles.report); }
    std::string stored(const std::string& name) { return storedName(at(name)); }
};

const std::string circle = "○", cross = "×", wide = "　";

TEST_F(EngineOnDisk, RenamesAFileAndWritesTheReport) {
    makeFile(hyouji + ".txt", "content");
    run(at(hyouji + ".txt"), ".log");
    EXPECT_EQ(contentOf(at(hyouji + ".log")), "content");
    EXPECT_EQ(contentOf(at(hyouji + ".txt")), "<absent>");
    EXPECT_EQ(report(), circle + hyouji + ".txt\r\n" + wide + hyouji + ".log\r\n\r\n");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, state.texts[text::runFinished]);
    EXPECT_EQ(state.pathText, "");
}

TEST_F(EngineOnDisk, RenamesAFolderItself) {
    makeFolder("photos");
    makeFile("photos\\inside.txt", "x");
    run(at("photos"), ".old");
    EXPECT_TRUE(isFolder(at("photos.old")));
    EXPECT_EQ(contentOf(at("photos.old\\inside.txt")), "x");
    EXPECT_EQ(report(), circle + "photos\r\n" + wide + "photos.old\r\n\r\n");
}

TEST_F(EngineOnDisk, TakenNamesGiveNumberedTargets) {
    makeFile("a.txt", "first");
    makeFile("a.log", "taken");
    run(at("a.txt"), ".log");
    EXPECT_EQ(contentOf(at("a(2).log")), "first");
    EXPECT_EQ(report(), circle + "a.txt\r\n" + wide + "a(2).log\r\n\r\n");

    makeFile("a.txt", "second");
    run(at("a.txt"), ".log");
    EXPECT_EQ(contentOf(at("a(3).log")), "second");
    EXPECT_EQ(contentOf(at("a.log")), "taken");
    // Each run replaces the whole report of the one before.
    EXPECT_EQ(report(), circle + "a.txt\r\n" + wide + "a(3).log\r\n\r\n");
}

TEST_F(EngineOnDisk, CaseOnlyChangeRenamesInPlace) {
    makeFile("A.TXT", "data");
    run(at("A.TXT"), ".txt");
    EXPECT_EQ(stored("A.txt"), "A.txt");
    EXPECT_EQ(contentOf(at("A.txt")), "data");
    EXPECT_EQ(report(), circle + "A.TXT\r\n" + wide + "A.txt\r\n\r\n");
}

TEST_F(EngineOnDisk, TargetHeldByAFolderTakesTheNextNumberAndLosesNothing) {
    makeFile("a.txt", "keep me");
    makeFolder("a.log");
    makeFile("a.log\\inner", "inner");
    run(at("a.txt"), ".log");
    EXPECT_EQ(contentOf(at("a(2).log")), "keep me");
    EXPECT_EQ(contentOf(at("a.log\\inner")), "inner");
    EXPECT_EQ(report(), circle + "a.txt\r\n" + wide + "a(2).log\r\n\r\n");
}

// Names held by a file that cannot be opened for reading (another program
// holds it without sharing) count as taken as well.
TEST_F(EngineOnDisk, NamesHeldByLockedFilesTakeTheNextNumber) {
    makeFile("a.txt", "mine");
    makeFile("a.log", "locked");
    makeFile("a(2).log", "locked too");
    ScopedHandle first(CreateFileW(wideOf(at("a.log")).c_str(), GENERIC_READ, 0, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ScopedHandle second(CreateFileW(wideOf(at("a(2).log")).c_str(), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(first && second);
    ASSERT_EQ(probeSize(at("a.log")), -1);
    run(at("a.txt"), ".log");
    EXPECT_EQ(contentOf(at("a(3).log")), "mine");
    EXPECT_EQ(report(), circle + "a.txt\r\n" + wide + "a(3).log\r\n\r\n");
}

// The report's own name is taken even before any report exists: the user's
// file renamed towards it gets the next number and keeps its content.
TEST_F(EngineOnDisk, TheReportNeverWritesOverARenamedFile) {
    const std::string reportName = pathName(state.ownFiles.report);
    const std::string stem = pathWithoutExtension(reportName);
    makeFile(stem + ".log", "the user's own");
    run(at(stem + ".log"), pathExtension(reportName));
    EXPECT_EQ(contentOf(at(stem + "(2)" + pathExtension(reportName))), "the user's own");
    EXPECT_EQ(report(), circle + stem + ".log\r\n" + wide + stem + "(2)" +
                            pathExtension(reportName) + "\r\n\r\n");
    // The notice names the numbered name the file got.
    EXPECT_EQ(ui.boxes.back().text, state.texts[text::runFinished] + "\r\n" +
                                        state.texts[kaeru::text::numberedNameGiven] + stem + "(2)" +
                                        pathExtension(reportName));
}

// A source held open by another program cannot be renamed: the run ends with
// the warning notice and its counts, not with the notice of success.
TEST_F(EngineOnDisk, ARenameThatFailsEndsWithTheWarningNotice) {
    makeFile("a.txt", "held");
    {
        ScopedHandle held(CreateFileW(wideOf(at("a.txt")).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(held);
        run(at("a.txt"), ".log");
    }
    EXPECT_EQ(contentOf(at("a.txt")), "held");
    EXPECT_EQ(report(), cross + "a.txt\r\n" + wide + "a.log\r\n" + wide +
                            state.texts[text::reasonInUse] + "\r\n\r\n");
    ASSERT_EQ(ui.boxes.size(), 1u);
    const ClosingNotice expected =
        closingNotice(state.texts, state.ownFiles.report, RunCounts{0, 1});
    EXPECT_EQ(ui.boxes[0].text, expected.text);
    EXPECT_EQ(ui.boxes[0].style, MB_OK | MB_ICONWARNING);
    EXPECT_NE(ui.boxes[0].text, state.texts[text::runFinished]);
}

TEST_F(EngineOnDisk, ReportThatCannotBeWrittenIsSaidSo) {
    makeFile("a.txt", "x");
    ASSERT_TRUE(CreateDirectoryW(wideOf(state.ownFiles.report).c_str(), nullptr));
    run(at("a.txt"), ".log");
    EXPECT_EQ(contentOf(at("a.log")), "x"); // the rename is done all the same
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].text, state.texts[text::runFinished]);
    EXPECT_EQ(ui.boxes[0].text,
              state.texts[text::reportNotWritten] + "\r\n" + state.ownFiles.report);
}

TEST_F(EngineOnDisk, RelativePathWithAFolderPart) {
    makeFolder("sub");
    makeFile("sub\\a.txt", "x");
    ASSERT_TRUE(SetCurrentDirectoryW(wideOf(root_).c_str()));
    run("sub\\a.txt", ".log");
    EXPECT_EQ(contentOf(at("sub\\a.log")), "x");
}

// A selection of many files of one folder, as a drop of them all gives it,
// on the real folder that its one listing reads: a name typed in another
// letter case keeps its stored spelling, a taken target gives a numbered
// name, and nothing is lost.
TEST_F(EngineOnDisk, ASelectionOfManyFilesOfOneFolder) {
    std::vector<std::string> paths;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "f" + std::to_string(i);
        makeFile(name + ".txt", name);
        paths.push_back(at(i == 1 ? "F1.TXT" : name + ".txt"));
    }
    makeFile("f0.log", "taken");
    makeFile("g.log", "g");
    paths.push_back(at("g.log"));
    run(selectionText(paths), ".log");
    for (int i = 0; i < 40; ++i) {
        const std::string name = "f" + std::to_string(i);
        const std::string renamed = name + (i == 0 ? "(2)" : "") + ".log";
        EXPECT_EQ(contentOf(at(renamed)), name) << renamed;
        EXPECT_EQ(stored(renamed), renamed);
        EXPECT_EQ(contentOf(at(name + ".txt")), "<absent>");
    }
    EXPECT_EQ(contentOf(at("f0.log")), "taken");
    EXPECT_EQ(contentOf(at("g.log")), "g");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(state.pathText, "");
}

TEST_F(EngineOnDisk, WildcardFolderIsRefusedWithNothingChanged) {
    makeFolder("photos");
    run(at("pho*"), ".old");
    EXPECT_TRUE(isFolder(at("photos")));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, state.texts[text::pathNotFound]);
    EXPECT_EQ(report(), "<absent>");
}

} // namespace
} // namespace kaeru::win
