#include "core/engine/extension_change.h"

#include "tests/unit/engine_state.h"
#include "tests/unit/fake_file_system.h"
#include "tests/unit/fake_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru;
using namespace kaeru::testing_support;

namespace {

const std::string circle = "\x81\x9B"; // ○
const std::string cross = "\x81\x7E";  // ×
const std::string blank = "\x81\x40";  // full-width space
const std::string reportPath = "C:\\k\\L20";

std::string success(const std::string& from, const std::string& to) {
    return circle + from + "\r\n" + blank + to + "\r\n\r\n";
}
std::string failure(const std::string& from, const std::string& to) {
    return cross + from + "\r\n" + blank + to + "\r\n\r\n";
}

class EngineRename : public testing::Test {
  protected:
    FakeFileSystem files;
    FakeUi ui;
    AppState state = makeEngineState();

    void SetUp() override {
        files.addFolder("C:\\k");
        files.addFile("C:\\data\\a.txt");
        files.addFile("C:\\data\\README");
        files.addFile("C:\\data\\B.TXT");
        files.currentFolder = "C:\\k";
    }

    void run(const std::string& path, const std::string& newExt) {
        state.pathText = path;
        state.newExtText = newExt;
        runExtensionChange(state, files, ui);
    }

    std::string report() { return files.written[reportPath]; }
};

struct NumberedCase {
    const char* name;
    std::vector<std::string> takenFiles;
    std::vector<std::string> takenFolders;
    std::string path;
    std::string newExt;
    std::string rename;
    std::string report;
};

void PrintTo(const NumberedCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberedNames : public EngineRename, public testing::WithParamInterface<NumberedCase> {};

TEST_P(NumberedNames, NumberTheTargetWhenAFileHoldsIt) {
    const NumberedCase& c = GetParam();
    for (const auto& f : c.takenFiles)
        files.addFile(f);
    for (const auto& f : c.takenFolders)
        files.addFolder(f);
    run(c.path, c.newExt);
    EXPECT_EQ(files.renames, std::vector<std::string>{c.rename});
    EXPECT_EQ(report(), c.report);
}

const std::string longFolder = "C:\\" + std::string(80, 'f');

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberedNames,
    testing::Values(NumberedCase{"SecondName",
                                 {"C:\\data\\a.log"},
                                 {},
                                 "C:\\data\\a.txt",
                                 ".log",
                                 "C:\\data\\a.txt > C:\\data\\a(2).log",
                                 success("a.txt", "a(2).log")},
                    NumberedCase{"ThirdName",
                                 {"C:\\data\\a.log", "C:\\data\\a(2).log"},
                                 {},
                                 "C:\\data\\a.txt",
                                 ".log",
                                 "C:\\data\\a.txt > C:\\data\\a(3).log",
                                 success("a.txt", "a(3).log")},
                    NumberedCase{"NameWithoutExtension",
                                 {"C:\\data\\README.txt"},
                                 {},
                                 "C:\\data\\README",
                                 ".txt",
                                 "C:\\data\\README > C:\\data\\README(2).txt",
                                 success("README", "README(2).txt")},
                    NumberedCase{"LongPathIsNotCut",
                                 {longFolder + "\\a.txt", longFolder + "\\a.log"},
                                 {},
                                 longFolder + "\\a.txt",
                                 ".log",
                                 longFolder + "\\a.txt > " + longFolder + "\\a(2).log",
                                 success("a.txt", "a(2).log")},
                    NumberedCase{"TargetHeldByAFolder",
                                 {},
                                 {"C:\\data\\a.log"},
                                 "C:\\data\\a.txt",
                                 ".log",
                                 "C:\\data\\a.txt > C:\\data\\a.log failed",
                                 failure("a.txt", "a.log")},
                    NumberedCase{"NumberedNameHeldByAFolder",
                                 {"C:\\data\\a.log"},
                                 {"C:\\data\\a(2).log"},
                                 "C:\\data\\a.txt",
                                 ".log",
                                 "C:\\data\\a.txt > C:\\data\\a(2).log failed",
                                 failure("a.txt", "a(2).log")}),
    [](const testing::TestParamInfo<NumberedCase>& info) { return info.param.name; });

TEST_F(EngineRename, AFailedRenameLosesNothing) {
    files.addFile("C:\\data\\a.log\\inside.txt");
    run("C:\\data\\a.txt", ".log");
    EXPECT_TRUE(files.isFile("C:\\data\\a.txt"));
    EXPECT_TRUE(files.isFile("C:\\data\\a.log\\inside.txt"));
    EXPECT_EQ(ui.boxes.back(), (Box{"L21", "", styleOk}));
}

TEST_F(EngineRename, ACaseOnlyChangeRenamesTheEntryInPlace) {
    run("C:\\data\\B.TXT", ".txt");
    EXPECT_EQ(files.renames, std::vector<std::string>{"C:\\data\\B.TXT > C:\\data\\B.txt"});
    EXPECT_EQ(files.storedName("C:\\data\\b.txt"), "B.txt");
    EXPECT_EQ(report(), success("B.TXT", "B.txt"));
}

TEST_F(EngineRename, AKeptSpellingGoesThroughAFreeTemporaryName) {
    files.keepSpellingOnCaseRename = true;
    files.addFile("C:\\data\\B.TXT~kaeru1");
    run("C:\\data\\B.TXT", ".txt");
    EXPECT_EQ(files.renames, (std::vector<std::string>{
                                 "C:\\data\\B.TXT > C:\\data\\B.txt",
                                 "C:\\data\\B.TXT > C:\\data\\B.TXT~kaeru2",
                                 "C:\\data\\B.TXT~kaeru2 > C:\\data\\B.txt",
                             }));
    EXPECT_EQ(files.storedName("C:\\data\\b.txt"), "B.txt");
    EXPECT_TRUE(files.isFile("C:\\data\\B.TXT~kaeru1"));
    EXPECT_FALSE(files.exists("C:\\data\\B.TXT~kaeru2"));
    EXPECT_EQ(report(), success("B.TXT", "B.txt"));
}

TEST_F(EngineRename, AFailedSecondStepMovesTheEntryBack) {
    files.keepSpellingOnCaseRename = true;
    files.refuseRename = [](const std::string& from, const std::string& to) {
        return from == "C:\\data\\B.TXT~kaeru1" && to == "C:\\data\\B.txt";
    };
    run("C:\\data\\B.TXT", ".txt");
    EXPECT_EQ(files.renames, (std::vector<std::string>{
                                 "C:\\data\\B.TXT > C:\\data\\B.txt",
                                 "C:\\data\\B.TXT > C:\\data\\B.TXT~kaeru1",
                                 "C:\\data\\B.TXT~kaeru1 > C:\\data\\B.txt failed",
                                 "C:\\data\\B.TXT~kaeru1 > C:\\data\\B.TXT",
                             }));
    EXPECT_EQ(files.storedName("C:\\data\\b.txt"), "B.TXT");
    EXPECT_EQ(report(), failure("B.TXT", "B.txt"));
}

TEST_F(EngineRename, AnEntryLeftUnderTheTemporaryNameIsReportedThere) {
    files.keepSpellingOnCaseRename = true;
    files.refuseRename = [](const std::string& from, const std::string&) {
        return from == "C:\\data\\B.TXT~kaeru1";
    };
    run("C:\\data\\B.TXT", ".txt");
    EXPECT_TRUE(files.isFile("C:\\data\\B.TXT~kaeru1"));
    EXPECT_EQ(report(), failure("B.TXT", "B.TXT~kaeru1"));
}

// a.log and a(2).log to a(30).log are taken: 29 taken numbers, so the count
// stands at 9 when the search ends and must restart for the rename.
TEST_F(EngineRename, TheNumberSearchYieldsBeforeEveryTryAndPausesAfterEveryTenthTakenNumber) {
    std::vector<std::string> trace;
    files.trace = &trace;
    ui.trace = &trace;
    files.addFile("C:\\data\\a.log");
    for (int n = 2; n <= 30; ++n)
        files.addFile("C:\\data\\a(" + std::to_string(n) + ").log");
    run("C:\\data\\a.txt", ".log");

    std::vector<std::string> expected = {"yield", "yield"};
    for (int n = 2; n <= 31; ++n) {
        expected.push_back("yield");
        expected.push_back("probe C:\\data\\a(" + std::to_string(n) + ").log");
        if (n == 11 || n == 21) expected.push_back("pause");
    }
    std::vector<std::string> seen;
    for (const auto& e : trace)
        if (e == "yield" || e == "pause" || e.find('(') != std::string::npos) seen.push_back(e);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(files.renames, std::vector<std::string>{"C:\\data\\a.txt > C:\\data\\a(31).log"});
    EXPECT_EQ(state.progressCount, 0);
}

TEST_F(EngineRename, EditsTypedDuringPausesDoNotChangeTheRun) {
    files.addFile("C:\\data\\a.log");
    for (int n = 2; n <= 11; ++n)
        files.addFile("C:\\data\\a(" + std::to_string(n) + ").log");
    int pauses = 0;
    ui.onPause = [&] {
        ++pauses;
        state.pathText = "C:\\data\\README";
        state.newExtText = ".zzz";
    };
    run("C:\\data\\a.txt", ".log");
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(files.renames, std::vector<std::string>{"C:\\data\\a.txt > C:\\data\\a(12).log"});
    EXPECT_EQ(report(), success("a.txt", "a(12).log"));
    EXPECT_EQ(state.pathText, "");
    EXPECT_EQ(state.newExtText, "");
}

} // namespace
