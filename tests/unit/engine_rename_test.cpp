/*
 * Drives whole rename requests through the engine on a fake file system and a fake window, and
 * compares the exact renames, the report and the notices they leave. A test first sets what stands
 * in its way, such as taken names, refused renames, a slow clock or a hook on the question, then
 * starts the run and reads the records afterwards. Most cases turn on which name an entry ends up
 * with: the plan looks for a free one, and the run may have to go on to another. The log of
 * renames reads "from > to", with " failed" after a refused one, so it shows the order of the
 * steps as well as their result.
 */
#include "core/engine/report/closing_notice.h"
#include "core/session/engine_session.h"
#include "core/engine/rename/new_names.h"
#include "core/engine/rename/rename_road.h"
#include "core/text/path_parts.h"

#include "tests/unit/engine_test.h"
#include "tests/unit/fake_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru;
using namespace kaeru::testing_support;

namespace {

// One entry of the report as the tests expect it: the mark with the old name, the new name on the
// next line, then an empty line. Both are bare names, so C:\data\a.txt appears as a.txt.
std::string success(const std::string& from, const std::string& to) {
    return circle + from + "\r\n" + blank + to + "\r\n\r\n";
}
// The layout is that of a success and only the mark differs. The second name is the one that was
// tried or, if the entry got stuck halfway, the one it now stands under.
std::string failure(const std::string& from, const std::string& to) {
    return cross + from + "\r\n" + blank + to + "\r\n\r\n";
}

class EngineRename : public EngineTest {
  protected:
    void SetUp() override {
        // The three files stand for a plain name, a name without an extension, and one in capitals
        // for the changes of letter case.
        files.addFile("C:\\data\\a.txt");
        files.addFile("C:\\data\\README");
        files.addFile("C:\\data\\B.TXT");
    }
};

// The taken files and folders are added before the run. The rename is the single line expected in
// the log of renames.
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

TEST_P(NumberedNames, NumberTheTargetWhenAnyEntryHoldsIt) {
    const NumberedCase& c = GetParam();
    // Entries that stand there but cannot be opened for reading.
    files.addFile("C:\\data\\B.csv", -1);
    files.addFile("C:\\data\\B(3).csv", -1);
    for (const auto& f : c.takenFiles)
        files.addFile(f);
    for (const auto& f : c.takenFolders)
        files.addFolder(f);
    run(c.path, c.newExt);
    // Comparing the whole list also shows that no rename to a taken name was tried first.
    EXPECT_EQ(files.renames, std::vector<std::string>{c.rename});
    EXPECT_EQ(report(), c.report);
}

// With \a.txt this makes a path of 89 characters: 3 for C:\, 80 letters and 6 for the name. The
// expected rename is built from it in full, so a path cut anywhere fails the case.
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
                                 "C:\\data\\a.txt > C:\\data\\a(2).log",
                                 success("a.txt", "a(2).log")},
                    NumberedCase{"NumberedNameHeldByAFolder",
                                 {"C:\\data\\a.log"},
                                 {"C:\\data\\a(2).log"},
                                 "C:\\data\\a.txt",
                                 ".log",
                                 "C:\\data\\a.txt > C:\\data\\a(3).log",
                                 success("a.txt", "a(3).log")},
                    NumberedCase{"TargetHeldByAnUnreadableFile",
                                 {},
                                 {},
                                 "C:\\data\\B.TXT",
                                 ".csv",
                                 "C:\\data\\B.TXT > C:\\data\\B(2).csv",
                                 success("B.TXT", "B(2).csv")},
                    NumberedCase{"FilesFoldersAndUnreadableFilesAllCount",
                                 {"C:\\data\\B(4).csv"},
                                 {"C:\\data\\B(2).csv"},
                                 "C:\\data\\B.TXT",
                                 ".csv",
                                 "C:\\data\\B.TXT > C:\\data\\B(5).csv",
                                 success("B.TXT", "B(5).csv")}),
    [](const testing::TestParamInfo<NumberedCase>& info) { return info.param.name; });

// A name another program takes while the question is on the screen sends
// the entry on to the next free number, as far as the path limit lets it.
struct TakenSinceCase {
    // One entry whose target is taken only after the plan was made.
    const char* name;
    std::string entry;
    std::string renamed; // the path it stands at after the run
    std::string report;
};

void PrintTo(const TakenSinceCase& c, std::ostream* os) {
    *os << c.name;
}

class TakenSinceTheQuestion : public EngineRename,
                              public testing::WithParamInterface<TakenSinceCase> {};

TEST_P(TakenSinceTheQuestion, SendsTheEntryOnToTheNextNumberThatFits) {
    const TakenSinceCase& c = GetParam();
    files.addFile(c.entry);
    // This is the name the plan gives, as nothing holds it yet when the run starts.
    const std::string target = pathWithoutExtension(c.entry) + ".log";
    // The hook runs when the question comes up, after the plan's search and before the first
    // rename, so the plan's answer is out of date by the time it is used.
    ui.onAsk = [&] { files.addFile(target); };
    run(c.entry, ".log");
    EXPECT_TRUE(files.isFile(c.renamed));
    // The file that took the name has to be there still; a rename over it would lose the other
    // program's data.
    EXPECT_TRUE(files.isFile(target));
    EXPECT_EQ(report(), c.report);
}

// C:\fff…\xxx….log is 259 bytes long, the longest path a rename gives.
const std::string fullPathStem = "C:\\" + std::string(200, 'f') + "\\" + std::string(51, 'x');

// The long stem has 3 + 200 + 1 + 51 = 255 bytes, so with .log it comes to 259 and just fits. The
// mark (2) adds three and would make 262, so the entry keeps its old name, and the report gives
// the numbered name that did not fit with the reason on a line below it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TakenSinceTheQuestion,
    testing::Values(TakenSinceCase{"TheNextNumber", "C:\\data\\a.txt", "C:\\data\\a(2).log",
                                   success("a.txt", "a(2).log")},
                    TakenSinceCase{"NoNumberPastThePathLimit", fullPathStem + ".txt",
                                   fullPathStem + ".txt",
                                   cross + pathName(fullPathStem) + ".txt\r\n" + blank +
                                       pathName(fullPathStem) + "(2).log\r\n" + blank +
                                       fakeLine(text::pathTooLong) + "\r\n\r\n"}),
    [](const testing::TestParamInfo<TakenSinceCase>& info) { return info.param.name; });

// The notice that ends a run in which some entry was not renamed.
// A count of zero is left out.
Box someFailed(int renamed, int failed) {
    // Only the line of the renamed ones can drop out. For someFailed(0, 1) the text goes from the
    // notice straight to the failed count of 1, followed by the path of the report.
    const std::string renamedLine = renamed == 0 ? ""
                                                 : fakeLine(text::renamedCountLabel) +
                                                       std::to_string(renamed) +
                                                       fakeLine(text::countUnit) + "\r\n";
    return {fakeLine(text::someFailedNotice) + "\r\n" + renamedLine +
                fakeLine(text::failedCountLabel) + std::to_string(failed) +
                fakeLine(text::countUnit) + "\r\n" + fakeLine(text::reportWrittenTo) + "\r\n" +
                reportPath,
            "", styleOk | styleWarningIcon};
}

// The refusal covers every rename, so there is no second name on which the run could still
// succeed.
TEST_F(EngineRename, AFailedRenameLosesNothingAndIsNotReportedAsASuccess) {
    // The file inside makes a.log a folder that holds the target's name, so the run tries
    // a(2).log. It also shows afterwards that the folder's content was left alone.
    files.addFile("C:\\data\\a.log\\inside.txt");
    files.refuseRename = [](const std::string&, const std::string&) { return true; };
    run("C:\\data\\a.txt", ".log");
    EXPECT_TRUE(files.isFile("C:\\data\\a.txt"));
    EXPECT_TRUE(files.isFile("C:\\data\\a.log\\inside.txt"));
    EXPECT_EQ(report(), failure("a.txt", "a(2).log"));
    EXPECT_EQ(ui.boxes, std::vector<Box>{someFailed(0, 1)});
    EXPECT_EQ(ui.titles.back(), blank + fakeLine(text::someFailedStatus));
}

// The report's own path counts as taken even while no report stands there,
// so the renamed entry is never written over by the report.
struct ReportPathCase {
    // The present files are added before the run; the report's own path is not among them in any
    // of the cases.
    const char* name;
    std::string reportPath;
    std::vector<std::string> present;
    std::string path;
    std::string newExt;
    std::string rename;
};

void PrintTo(const ReportPathCase& c, std::ostream* os) {
    *os << c.name;
}

class ReportPathTaken : public EngineRename, public testing::WithParamInterface<ReportPathCase> {};

TEST_P(ReportPathTaken, TheRenameTakesTheNextNumber) {
    const ReportPathCase& c = GetParam();
    // The order matters: this line replaces all of the program's own paths at once, so the
    // report's path of the case has to be set after it.
    state.ownFiles = ownFilesIn(containingFolder(c.reportPath), "", state.texts);
    state.ownFiles.report = c.reportPath;
    for (const auto& f : c.present)
        files.addFile(f);
    run(c.path, c.newExt);
    EXPECT_EQ(files.renames, std::vector<std::string>{c.rename});
    // The next line reads the first element, so the test must stop here if nothing was written. A
    // count of one also shows that the report is the only file the run wrote.
    ASSERT_EQ(files.written.size(), 1u);
    EXPECT_EQ(files.written.begin()->first, c.reportPath);
    // The notice names the numbered name the entry got.
    const std::string given = c.rename.substr(c.rename.rfind('\\') + 1);
    // The name is what follows the last backslash of the expected rename: "C:\k\r.log >
    // C:\k\r(2).txt" gives r(2).txt. The parentheses around Box keep the commas between its braces
    // from being read as separate arguments of the macro.
    EXPECT_EQ(ui.boxes, std::vector<Box>{(Box{fakeLine(text::runFinished) + "\r\n" +
                                                  fakeLine(text::numberedNameGiven) + given,
                                              "", styleOk})});
}

// As no file stands at the report's path, only the rule that it counts as taken can send the name
// on. The rule ignores letter case, so R.TXT gives way to a report at r.txt, and it holds for
// numbered names too: with a.log present and the report at a(2).log, the entry becomes a(3).log. A
// relative r.log is resolved to C:\k before the comparison.
INSTANTIATE_TEST_SUITE_P(Cases, ReportPathTaken,
                         testing::Values(ReportPathCase{"Target",
                                                        "C:\\k\\r.txt",
                                                        {"C:\\k\\r.log"},
                                                        "C:\\k\\r.log",
                                                        ".txt",
                                                        "C:\\k\\r.log > C:\\k\\r(2).txt"},
                                         ReportPathCase{"TargetInOtherLetterCase",
                                                        "C:\\k\\r.txt",
                                                        {"C:\\k\\R.log"},
                                                        "C:\\k\\R.log",
                                                        ".TXT",
                                                        "C:\\k\\R.log > C:\\k\\R(2).TXT"},
                                         ReportPathCase{"NumberedName",
                                                        "C:\\data\\a(2).log",
                                                        {"C:\\data\\a.log"},
                                                        "C:\\data\\a.txt",
                                                        ".log",
                                                        "C:\\data\\a.txt > C:\\data\\a(3).log"},
                                         ReportPathCase{"RelativePathInTheProgramFolder",
                                                        "C:\\k\\r.txt",
                                                        {"C:\\k\\r.log"},
                                                        "r.log",
                                                        ".txt",
                                                        "C:\\k\\r.log > C:\\k\\r(2).txt"},
                                         ReportPathCase{"AtADriveRoot",
                                                        "C:\\r.txt",
                                                        {"C:\\r.log"},
                                                        "C:\\r.log",
                                                        ".txt",
                                                        "C:\\r.log > C:\\r(2).txt"}),
                         [](const testing::TestParamInfo<ReportPathCase>& info) {
                             return info.param.name;
                         });

// The target B.txt is found on the disk, but it is the entry itself under its old spelling.
// Counting that as taken would wrongly give B(2).txt.
TEST_F(EngineRename, ACaseOnlyChangeRenamesTheEntryInPlace) {
    run("C:\\data\\B.TXT", ".txt");
    EXPECT_EQ(files.renames, std::vector<std::string>{"C:\\data\\B.TXT > C:\\data\\B.txt"});
    // The lookup uses a third spelling, so the answer shows how the name is stored and not how it
    // was asked for.
    EXPECT_EQ(files.storedName("C:\\data\\b.txt"), "B.txt");
    EXPECT_EQ(report(), success("B.TXT", "B.txt"));
}

TEST_F(EngineRename, AKeptSpellingGoesThroughAFreeTemporaryName) {
    // The fake accepts a rename that changes only letter case but keeps the old spelling. The
    // first rename is therefore logged without a failure, and only the stored name shows that a
    // detour is needed.
    files.keepSpellingOnCaseRename = true;
    // This file holds the first temporary name, so the detour has to use ~kaeru2, and the file
    // must still be there at the end.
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

// Near the limit the name with its mark would pass it, and an entry there
// could be renamed neither on nor back: the detour takes a short free name of
// the folder instead.
TEST_F(EngineRename, AKeptSpellingNearTheLimitGoesThroughAShortName) {
    files.keepSpellingOnCaseRename = true;
    // The folder with its backslash has 249 bytes and B.TXT brings it to 254. The mark ~kaeru1
    // would add 7 and make 261, past the limit of 259, whereas ~2 in place of the name gives only
    // 251.
    const std::string folder = "C:\\" + std::string(245, 'x') + "\\";
    files.addFile(folder + "B.TXT");
    // The first short name is taken as well, which shows that the short names are searched for a
    // free one too.
    files.addFile(folder + "~1");
    ASSERT_EQ((folder + "B.TXT").size(), 254u);
    run(folder + "B.TXT", ".txt");
    EXPECT_EQ(files.renames, (std::vector<std::string>{
                                 folder + "B.TXT > " + folder + "B.txt",
                                 folder + "B.TXT > " + folder + "~2",
                                 folder + "~2 > " + folder + "B.txt",
                             }));
    EXPECT_EQ(files.storedName(folder + "b.txt"), "B.txt");
    EXPECT_TRUE(files.isFile(folder + "~1"));
}

TEST_F(EngineRename, AFailedSecondStepMovesTheEntryBack) {
    files.keepSpellingOnCaseRename = true;
    // Only the step from the temporary name to the new one is refused, so the way back to B.TXT
    // stays open. Refusing by the source alone would block that too, which is the case of the next
    // test.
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
    // The entry is back under its old name, so the report gives B.txt, the name asked for, and not
    // the temporary one.
    EXPECT_EQ(report(), failure("B.TXT", "B.txt"));
}

TEST_F(EngineRename, AnEntryLeftUnderTheTemporaryNameIsReportedThere) {
    files.keepSpellingOnCaseRename = true;
    // Nothing may leave the temporary name, so the step on and the step back both fail.
    files.refuseRename = [](const std::string& from, const std::string&) {
        return from == "C:\\data\\B.TXT~kaeru1";
    };
    run("C:\\data\\B.TXT", ".txt");
    EXPECT_TRUE(files.isFile("C:\\data\\B.TXT~kaeru1"));
    // The report has to give the temporary name, since this is where the user will find the file.
    EXPECT_EQ(report(), failure("B.TXT", "B.TXT~kaeru1"));
}

// In a folder that tells letter case apart, B.TXT and b.txt both stand: the
// entry cannot come back from a detour to either name (the file system
// finds the other entry under both), so it takes a numbered name, whether
// the case-only rename was accepted and changed nothing or was refused.
TEST_F(EngineRename, AnotherEntryInAnotherLetterCaseSendsItToANumberedNameNeverToTheDetour) {
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        // Each pass gets a disk of its own: the first one renames B.TXT away, and its log of
        // renames would run into the second one's.
        FakeFileSystem disk;
        disk.addFolder("C:\\k");
        disk.currentFolder = "C:\\k";
        disk.addFile("C:\\data\\B.TXT");
        disk.keepSpellingOnCaseRename = true;
        // The listing is scripted to show both spellings side by side, which is how the engine can
        // learn that a second entry stands there.
        disk.scriptedListings["C:\\data\\B.TXT*"] = {"B.TXT", "b.txt"};
        // Any rename away from a temporary name is refused, so an entry that did take the detour
        // would be stuck there, and the checks below would show it. In the second pass the change
        // of letter case is refused as well.
        disk.refuseRename = [accepted](const std::string& from, const std::string& to) {
            return from.find("~kaeru") != std::string::npos ||
                   (!accepted && to == "C:\\data\\B.Txt");
        };
        // The fields are filled anew in each pass, because a run may empty them. The engine is
        // called directly so that it works on this pass's disk and not on the fixture's.
        state.pathText = "C:\\data\\B.TXT";
        state.newExtText = ".Txt";
        runExtensionChange(state, disk, ui, requestInFields(state));
        // Both passes end with the same second rename; they differ only in whether the first is
        // marked as failed.
        EXPECT_EQ(disk.renames,
                  (std::vector<std::string>{std::string("C:\\data\\B.TXT > C:\\data\\B.Txt") +
                                                (accepted ? "" : " failed"),
                                            "C:\\data\\B.TXT > C:\\data\\B(2).Txt"}));
        EXPECT_TRUE(disk.isFile("C:\\data\\B(2).Txt"));
        EXPECT_FALSE(disk.exists("C:\\data\\B.TXT~kaeru1"));
    }
}

// a.log and a(2).log to a(30).log are taken and each probe costs 10 ms: the
// plan's search dispatches the window's events once 25 ms have passed since
// the last dispatch, after every third taken number, and never between the
// probes; the run then probes the name the plan gave once.
TEST_F(EngineRename, TheNumberSearchDispatchesByTheClock) {
    std::vector<std::string> trace;
    // Files and window write into the same list, which is what shows a dispatch in its place
    // between two probes.
    files.trace = &trace;
    ui.trace = &trace;
    fakeNowMs = 0;
    clock = fakeClockMs;
    // Time passes only through probes, 10 ms each, so the places of the dispatches are the same on
    // every machine.
    files.onProbe = [] { fakeNowMs += 10; };
    files.addFile("C:\\data\\a.log");
    for (int n = 2; n <= 30; ++n)
        files.addFile("C:\\data\\a(" + std::to_string(n) + ").log");
    run("C:\\data\\a.txt", ".log");

    std::vector<std::string> expected;
    // From one dispatch to the next, two probes make 20 ms and are not enough, but the third makes
    // 30: after the dispatch that follows a(3).log come a(4).log to a(6).log, then the next one.
    // The free a(31).log ends the search without another dispatch.
    for (int n = 2; n <= 31; ++n) {
        expected.push_back("probe C:\\data\\a(" + std::to_string(n) + ").log");
        if (n % 3 == 0 && n <= 30) expected.push_back("yield");
    }
    // This second probe is the run's own check that the planned name is still free.
    expected.push_back("probe C:\\data\\a(31).log");
    std::vector<std::string> seen;
    // Only numbered names hold a parenthesis, so the filter drops the probes of a.log and other
    // plain names.
    for (const auto& e : trace)
        if (e == "yield" || e.find('(') != std::string::npos) seen.push_back(e);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(files.renames, std::vector<std::string>{"C:\\data\\a.txt > C:\\data\\a(31).log"});
}

// What is typed into the fields while the run works changes nothing of the
// run, and is there for the next request: only the field left untouched is
// put back.
TEST_F(EngineRename, EditsTypedDuringTheDispatchesDoNotChangeTheRunAndAreKept) {
    fakeNowMs = 0;
    clock = fakeClockMs;
    files.onProbe = [] { fakeNowMs += 10; };
    files.addFile("C:\\data\\a.log");
    // Together with a.log this makes eleven taken names, enough probes for the clock to pass 25 ms
    // during the search.
    for (int n = 2; n <= 11; ++n)
        files.addFile("C:\\data\\a(" + std::to_string(n) + ").log");
    int yields = 0;
    // The hook stands in for a user who types into the extension field while the window handles
    // its events.
    ui.onYield = [&] {
        ++yields;
        state.newExtText = ".zzz";
    };
    run("C:\\data\\a.txt", ".log");
    // Without at least one dispatch nothing would have been typed, and the checks below would
    // prove nothing about edits.
    EXPECT_GE(yields, 1);
    EXPECT_EQ(files.renames, std::vector<std::string>{"C:\\data\\a.txt > C:\\data\\a(12).log"});
    EXPECT_EQ(report(), success("a.txt", "a(12).log"));
    // The path was not touched during the run and is emptied; the typed .zzz stays. The record of
    // kept fields has to agree with both.
    EXPECT_EQ(state.pathText, "");
    EXPECT_EQ(state.newExtText, ".zzz");
    ASSERT_EQ(ui.keptFields.size(), 1u);
    EXPECT_FALSE(ui.keptFields[0].path);
    EXPECT_TRUE(ui.keptFields[0].ext);
}

} // namespace

namespace {

// With every numbered name taken the plan's search ends at the last number:
// the request is refused at once with the reason, and nothing is renamed.
TEST_F(EngineRename, PastTheLastNumberTheRequestIsRefusedWithItsReason) {
    files.addFile("C:\\data\\a.log");
    // The last number is filled too, as the search would otherwise still find that one free and
    // use it.
    for (long long n = 2; n <= lastNumber; ++n)
        files.addFile("C:\\data\\a(" + std::to_string(n) + ").log");
    run("C:\\data\\a.txt", ".log");
    EXPECT_TRUE(files.renames.empty());
    EXPECT_TRUE(files.isFile("C:\\data\\a.txt"));
    // The refusal comes before the question, so no plan is shown and the user is not asked about a
    // change that cannot be made.
    EXPECT_TRUE(ui.plans.empty());
    EXPECT_EQ(ui.boxes, (std::vector<Box>{{fakeLine(text::noFreeNumber), "", styleOk}}));
    // A request refused this early has renamed nothing and failed at nothing, so it leaves no
    // report.
    EXPECT_EQ(report(), "");
}

} // namespace
