#include "core/session/engine_session.h"
#include "core/engine/report/result_report.h"

#include "tests/unit/engine_test.h"
#include "tests/unit/fake_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru;
using namespace kaeru::testing_support;

namespace {

TEST(ReportText, SuccessesThenFailuresEachBlockEndedByAnEmptyLine) {
    RunLogs logs;
    logs.successLog = circle + "a.txt\r\n" + blank + "a.log\r\n";
    logs.failureLog = cross + "b.txt\r\n" + blank + "b.log\r\n";
    EXPECT_EQ(buildReportText(logs), circle + "a.txt\r\n" + blank + "a.log\r\n\r\n" + cross +
                                         "b.txt\r\n" + blank + "b.log\r\n\r\n");
    EXPECT_EQ(buildReportText(RunLogs{"", logs.failureLog, {}, {}, {}}), logs.failureLog + "\r\n");
    EXPECT_EQ(buildReportText(RunLogs{logs.successLog, "", {}, {}, {}}), logs.successLog + "\r\n");
}

class EngineReport : public EngineTest {
  protected:
    void SetUp() override {
        files.addFile("C:\\data\\" + hyo + "\\" + so + ".txt");
        state.pathText = "C:\\data\\" + hyo + "\\" + so + ".txt";
        state.newExtText = ".log";
    }
};

// The report is code page 932: ○ソ.txt, then 　ソ.log, in its bytes.
TEST_F(EngineReport, WritesTheNamesAsTheirBytesToTheReportFile) {
    runExtensionChange(state, files, ui, requestInFields(state));
    EXPECT_EQ(files.written, (std::map<std::string, std::string>{
                                 {"C:\\k\\" + fakeLine(text::reportFileName),
                                  "\x81\x9B\x83\x5C.txt\r\n\x81\x40\x83\x5C.log\r\n\r\n"}}));
    EXPECT_EQ(ui.boxes, std::vector<Box>{(Box{fakeLine(text::runFinished), "", styleOk})});
}

// The report is code page 932 whatever the program's text is: a name it
// holds in its bytes there, one "?" for a character it lacks.
TEST_F(EngineReport, IsWrittenInTheCodePageWithAQuestionMarkForWhatItLacks) {
    files.addFile("C:\\data\\表\\ソ📷.txt");
    state.pathText = "C:\\data\\表\\ソ📷.txt";
    runExtensionChange(state, files, ui, requestInFields(state));
    ASSERT_TRUE(files.isFile("C:\\data\\表\\ソ📷.log"));
    const std::string report = files.written[reportPath];
    EXPECT_NE(report.find("\x83\x5C?.txt\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\x83\x5C?.log\r\n"), std::string::npos) << report;
}

TEST_F(EngineReport, ShowsTheStatusTitlesAndClearsTheRequest) {
    // Ticked once the single-entry run is under way: the reset unticks it.
    ui.onTitle = [&] { state.sameFolderAll = 1; };
    runExtensionChange(state, files, ui, requestInFields(state));
    EXPECT_EQ(ui.titles, (std::vector<std::string>{blank + fakeLine(text::statusCollecting),
                                                   blank + fakeLine(text::statusRenaming),
                                                   blank + fakeLine(text::statusFinished)}));
    EXPECT_EQ(ui.resets, std::vector<std::string>{fakeLine(text::pathPrompt)});
    EXPECT_EQ(state.pathText, "");
    EXPECT_EQ(state.newExtText, "");
    EXPECT_EQ(state.sameFolderAll, 0);
}

TEST_F(EngineReport, ARejectedRequestShowsNoStatusAndKeepsTheFields) {
    // The file already ends in .txt, so the request is refused before the first status title.
    state.newExtText = ".txt";
    runExtensionChange(state, files, ui, requestInFields(state));
    EXPECT_TRUE(ui.titles.empty());
    EXPECT_TRUE(ui.resets.empty());
    EXPECT_TRUE(files.written.empty());
}

// A close request during the run is held by the window layer: the run still
// renames its entry, writes the whole report and shows its notice.
TEST_F(EngineReport, ACloseRequestDuringTheRunLetsItFinish) {
    files.addFile("C:\\data\\" + hyo + "\\" + so + ".log");
    for (int n = 2; n <= 11; ++n)
        files.addFile("C:\\data\\" + hyo + "\\" + so + "(" + std::to_string(n) + ").log");
    fakeNowMs = 0;
    files.onProbe = [] { fakeNowMs += 10; };
    ui.onYield = [&] { ui.closeRequestArrived = true; };
    runExtensionChange(state, files, ui, requestInFields(state), fakeClockMs);
    EXPECT_TRUE(ui.closeRequestArrived);
    EXPECT_TRUE(files.isFile("C:\\data\\" + hyo + "\\" + so + "(12).log"));
    EXPECT_EQ(report(), circle + so + ".txt\r\n" + blank + so + "(12).log\r\n\r\n");
    EXPECT_EQ(ui.boxes,
              std::vector<Box>{(Box{fakeLine(text::runFinished) + "\r\n" +
                                        fakeLine(text::numberedNameGiven) + so + "(12).log",
                                    "", styleOk})});
}

TEST_F(EngineReport, AReportThatCannotBeWrittenIsNamedInsteadOfTheEndNotice) {
    files.failWrites = true;
    runExtensionChange(state, files, ui, requestInFields(state));
    EXPECT_EQ(ui.boxes, std::vector<Box>{(Box{fakeLine(text::reportNotWritten) + "\r\nC:\\k\\" +
                                                  fakeLine(text::reportFileName),
                                              "", styleOk})});
    // The rename stands and the fields are still cleared; a lost report changes the notice alone.
    EXPECT_TRUE(files.isFile("C:\\data\\" + hyo + "\\" + so + ".log"));
    EXPECT_EQ(ui.resets, std::vector<std::string>{fakeLine(text::pathPrompt)});
}

// A failed entry's third line says why, in the words of the system's error.
TEST_F(EngineReport, AFailedEntryGivesTheReasonOfTheSystemsError) {
    const std::pair<RenameError, std::string> table[] = {
        {{RenameFailure::inUse, 32}, fakeLine(text::reasonInUse)},
        {{RenameFailure::accessDenied, 5}, fakeLine(text::reasonAccessDenied)},
        {{RenameFailure::notFound, 2}, fakeLine(text::reasonNotFound)},
        {{RenameFailure::nameTooLong, 206}, fakeLine(text::pathTooLong)},
        {{RenameFailure::other, 1234}, "error 1234"}};
    // This replaces the state filled in SetUp, so path and extension are given to run below. The
    // %1 takes the system's number, as in error 1234.
    state = makeEngineState({{text::reasonOther, "error %1"}});
    // Refusing every rename leaves the file under its old name, ready for the next row.
    files.refuseRename = [](const std::string&, const std::string&) { return true; };
    for (const auto& [error, reason] : table) {
        SCOPED_TRACE(reason);
        files.refusedWith = error;
        run("C:\\data\\" + hyo + "\\" + so + ".txt", ".log");
        EXPECT_EQ(report(),
                  cross + so + ".txt\r\n" + blank + so + ".log\r\n" + blank + reason + "\r\n\r\n");
    }
}

// One name in two folders, one of them held: each entry line gives the full
// path, so that the report tells which one failed. A selection within one
// folder keeps the names alone, as a run over one folder does.
TEST_F(EngineReport, EntriesOfSeveralFoldersAreReportedByTheirFullPaths) {
    files.addFile("C:\\2025\\a.txt");
    files.addFile("C:\\2026\\a.txt");
    files.addFile("C:\\2026\\b.txt");
    files.refuseRename = [](const std::string& from, const std::string&) {
        return from == "C:\\2026\\a.txt";
    };
    files.refusedWith = {RenameFailure::inUse, 32};
    ui.answers = {answerYes};
    run("\"C:\\2025\\a.txt\" \"C:\\2026\\a.txt\"", ".log");
    EXPECT_EQ(report(), circle + "C:\\2025\\a.txt\r\n" + blank + "C:\\2025\\a.log\r\n\r\n" + cross +
                            "C:\\2026\\a.txt\r\n" + blank + "C:\\2026\\a.log\r\n" + blank +
                            fakeLine(text::reasonInUse) + "\r\n\r\n");

    ui.answers = {answerYes};
    run("\"C:\\2026\\a.txt\" \"C:\\2026\\b.txt\"", ".log");
    EXPECT_EQ(report(), circle + "b.txt\r\n" + blank + "b.log\r\n\r\n" + cross + "a.txt\r\n" +
                            blank + "a.log\r\n" + blank + fakeLine(text::reasonInUse) + "\r\n\r\n");
}

} // namespace
