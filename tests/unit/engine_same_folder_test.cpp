/*
 * Runs requests that name one entry and apply to the entries of the same kind and extension in its
 * folder. The engine checks the named path, lists the folder, asks one question with a row for
 * each entry, then renames, writes the report and ends with a notice holding the counts. The
 * fixture lets both fakes write to one shared trace, from which the tests read how often the
 * folder was listed or a name probed. Scripted listings stand in where a test needs a fixed order
 * or a folder that changes after it was listed. The pacing test calls the stages one by one, in
 * that same order, on a clock it moves itself.
 */
#include "core/app/text_lines.h"
#include "core/session/engine_session.h"
#include "core/app/texts.h"
#include "core/engine/record/journal_file.h"
#include "core/engine/record/journal_text.h"
#include "core/engine/collect/request_validation.h"
#include "core/engine/collect/same_folder.h"

#include "core/engine/run/request_run.h"

#include "tests/unit/engine_test.h"
#include "tests/unit/fake_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru;
using namespace kaeru::testing_support;

namespace {

using Names = std::vector<std::string>;

const std::string to = " " + arrow + " ";

// An extension as the question shows it, in the brackets that the refusals of a single request use
// too.
std::string bracketed(const std::string& ext) {
    return lb + ext + rb;
}

// Each line reads fakeLine(k), as in makeEngineState, and the same-folder
// lines carry their placeholders.
AppState makeSameFolderState() {
    // The first placeholder takes the number of entries to rename, the second the old extension
    // and the third the new one, so seven .jpeg files going to .jpg read "count 7" and the two
    // extensions in brackets.
    return makeEngineState(listRunLines({{text::sameFolderCount, "count %1 %2 %3"}}));
}

// The mark, for success or failure, stands before the old name and a blank of its own before the
// new one. The empty line that ends a block is not included; callers add it once after the block's
// last entry.
std::string entryLines(const std::string& mark, const std::string& from, const std::string& to) {
    return mark + from + "\r\n" + blank + to + "\r\n";
}

// Its run() hides the one of the base class, so a test here cannot send a request without the box
// ticked by accident.
class SameFolder : public EngineTest {
  protected:
    std::vector<std::string> trace; // probes, listings and yields in order

    SameFolder() : EngineTest(makeSameFolderState()) {}

    void SetUp() override {
        // Both fakes get the same vector, which keeps the order between file system calls and
        // yields; two separate traces would lose it.
        files.trace = &trace;
        ui.trace = &trace;
    }

    // A request with the same-folder box ticked.
    void run(const std::string& path, const std::string& newExt) {
        // Set before each run, because a completed run unticks the box.
        state.sameFolderAll = 1;
        EngineTest::run(path, newExt);
    }

    // The folder of each listing, repeats included, in the order they were made: "list C:\data\"
    // gives C:\data\.
    std::vector<std::string> listings() const {
        std::vector<std::string> seen;
        for (const auto& e : trace)
            if (e.compare(0, 5, "list ") == 0) seen.push_back(e.substr(5));
        return seen;
    }
    // Counts the lookups of single names, which are meant to stay rare since the listing already
    // tells which names are taken.
    int probes() const {
        int n = 0;
        for (const auto& e : trace)
            n += e.compare(0, 6, "probe ") == 0;
        return n;
    }
};

// --------------------------------------------------------------- the listing

struct ListingCase {
    const char* name;
    std::string path;
    std::string newExt;
    // In the order of the listing, not with the requested entry first: a request for README still
    // renames NOTES before it.
    Names renames;
};

// Prints the row's name in failure messages.
void PrintTo(const ListingCase& c, std::ostream* os) {
    *os << c.name;
}

class Listing : public SameFolder, public testing::WithParamInterface<ListingCase> {};

// The rows share one folder holding both kinds, so each of them also shows that entries of the
// other kind and of other extensions are left alone.
TEST_P(Listing, EveryEntryOfTheKindThatCarriesTheOldExtension) {
    const ListingCase& c = GetParam();
    // a.txt and B.TXT differ in the case of their extension and must be taken together. The name
    // .profile holds a dot, so it does not count as a file without an extension.
    for (const char* f : {"a.txt", "B.TXT", "c.log", "README", "NOTES", ".profile"})
        files.addFile(std::string("C:\\data\\") + f);
    for (const char* f : {"photos", "music", "old.2019", "new.2019", "sub.d"})
        files.addFolder(std::string("C:\\data\\") + f);
    // Lies one level down: a .txt request on C:\data must neither list that folder nor rename this
    // file.
    files.addFile("C:\\data\\sub.d\\x.txt");
    ui.answers = {answerYes};
    run(c.path, c.newExt);
    // One listing of the folder for the count, the taken names and the
    // question; one more after the question for the journal lines.
    EXPECT_EQ(listings(), (Names{"C:\\data\\", "C:\\data\\"}));
    EXPECT_EQ(files.renames, c.renames);
}

// The named path sets both conditions. A file selects files and a folder selects folders; its
// extension, or its having none, selects among them.
INSTANTIATE_TEST_SUITE_P(Kinds, Listing,
                         testing::Values(ListingCase{"FilesOfTheExtension",
                                                     "C:\\data\\a.txt",
                                                     ".log",
                                                     {"C:\\data\\a.txt > C:\\data\\a.log",
                                                      "C:\\data\\B.TXT > C:\\data\\B.log"}},
                                         // Of every file, only those without any dot.
                                         ListingCase{"FilesWithoutExtension",
                                                     "C:\\data\\README",
                                                     ".md",
                                                     {"C:\\data\\NOTES > C:\\data\\NOTES.md",
                                                      "C:\\data\\README > C:\\data\\README.md"}},
                                         ListingCase{"FoldersOfTheExtension",
                                                     "C:\\data\\old.2019",
                                                     ".bak",
                                                     {"C:\\data\\new.2019 > C:\\data\\new.bak",
                                                      "C:\\data\\old.2019 > C:\\data\\old.bak"}},
                                         ListingCase{"FoldersWithoutExtension",
                                                     "C:\\data\\photos",
                                                     ".old",
                                                     {"C:\\data\\music > C:\\data\\music.old",
                                                      "C:\\data\\photos > C:\\data\\photos.old"}}),
                         [](const testing::TestParamInfo<ListingCase>& info) {
                             return info.param.name;
                         });

// Only the real extension counts, letter case aside, in the listing's order.
TEST_F(SameFolder, OnlyTheRealExtensionCounts) {
    for (const char* f : {"page.htm", "INDEX.HTM", "page.html", "a.htmx"})
        files.addFile(std::string("C:\\data\\") + f);
    // The script is keyed by the pattern for the whole folder, so the choice by extension is the
    // program's own. A system pattern such as *.htm could also match page.html through its short
    // name. The order given here is the order the renames must follow.
    files.scriptedListings["C:\\data\\*"] = {"page.htm", "page.html", "INDEX.HTM", "a.htmx"};
    ui.answers = {answerYes};
    run("C:\\data\\page.htm", ".txt");
    EXPECT_EQ(files.renames, (Names{"C:\\data\\page.htm > C:\\data\\page.txt",
                                    "C:\\data\\INDEX.HTM > C:\\data\\INDEX.txt"}));
    EXPECT_TRUE(files.isFile("C:\\data\\page.html"));
    EXPECT_TRUE(files.isFile("C:\\data\\a.htmx"));
}

TEST_F(SameFolder, AnEmptyListIsSaidAndNothingChanges) {
    files.addFile("C:\\data\\a.txt");
    // The file exists, so the named path passes its check, but the listing comes back without it.
    // The run then has no entry and must end before the question.
    files.scriptedListings["C:\\data\\*"] = {};
    run("C:\\data\\a.txt", ".log");
    EXPECT_EQ(ui.boxes, std::vector<Box>{(Box{fakeLine(text::nothingToChange), "", styleOk})});
    EXPECT_TRUE(ui.plans.empty());
    EXPECT_TRUE(files.renames.empty());
    EXPECT_TRUE(files.written.empty());
}

// ------------------------------------------------------------- the question

// The one question: a summary that names no entry, the count first, above
// the list of every entry with its tick.
TEST_F(SameFolder, TheQuestionCountsTheEntriesAndListsThemAll) {
    // Seven of the eight carry the old extension, 7.JPEG among them. 8.jpg already has the new one
    // but never had the old one, so it is neither counted nor listed.
    for (const char* f :
         {"1.jpeg", "2.jpeg", "3.jpeg", "4.jpeg", "5.jpeg", "6.jpeg", "7.JPEG", "8.jpg"})
        files.addFile(std::string("C:\\data\\") + f);
    ui.answers = {answerNo};
    run("C:\\data\\1.jpeg", ".jpg");
    ASSERT_EQ(ui.plans.size(), 1u);
    EXPECT_EQ(ui.plans[0], "count 7 " + bracketed(".jpeg") + " " + bracketed(".jpg") + "\r\n\r\n" +
                               fakeLine(text::confirmChange));
    ASSERT_EQ(ui.lists[0].size(), 7u);
    // A row holds the old name, the new name, the folder, a state and the tick. The old extension
    // goes whatever its letter case: 7.JPEG becomes 7.jpg. The state is empty for an entry that
    // will be renamed.
    EXPECT_EQ(ui.lists[0][6], (QuestionRow{"7.JPEG", "7.jpg", "C:\\data\\", "", Tick::ticked}));
    EXPECT_EQ(ui.boxes, (std::vector<Box>{{fakeLine(text::changeCancelled), "", styleOk}}));
}

TEST_F(SameFolder, NoChangesNothing) {
    files.addFile("C:\\data\\a.txt");
    files.addFile("C:\\data\\b.txt");
    ui.answers = {answerNo};
    run("C:\\data\\a.txt", ".log");
    ASSERT_EQ(ui.plans.size(), 1u);
    EXPECT_EQ(ui.plans[0], "count 2 " + bracketed(".txt") + " " + bracketed(".log") + "\r\n\r\n" +
                               fakeLine(text::confirmChange));
    EXPECT_EQ(ui.boxes, (std::vector<Box>{{fakeLine(text::changeCancelled), "", styleOk}}));
    // The question comes before any rename or write, so declining it leaves no trace on the disk.
    EXPECT_TRUE(files.renames.empty());
    EXPECT_TRUE(files.written.empty());
    EXPECT_TRUE(ui.resets.empty()); // the fields keep the request
}

TEST_F(SameFolder, YesRenamesThemAndEndsWithTheCounts) {
    files.addFile("C:\\data\\a.txt");
    files.addFile("C:\\data\\b.txt");
    ui.answers = {answerYes};
    run("C:\\data\\a.txt", ".log");
    EXPECT_EQ(files.renames,
              (Names{"C:\\data\\a.txt > C:\\data\\a.log", "C:\\data\\b.txt > C:\\data\\b.log"}));
    ASSERT_EQ(ui.boxes.size(), 1u);
    // The counts are entries renamed, entries left unchanged because they already had the new
    // extension, and entries that failed.
    EXPECT_EQ(ui.boxes[0], (Box{"done\r\nr2 u0 f0\r\nreport", "", styleOk}));
    EXPECT_EQ(ui.resets, Names{fakeLine(text::pathPrompt)});
    // The tick goes with the fields, so the next request covers a single entry unless the box is
    // ticked again.
    EXPECT_EQ(state.sameFolderAll, 0);
    EXPECT_EQ(state.pathText, "");
}

// Names the program cannot hold (a name that is not valid UTF-16) are left
// as they are; the question and the notice say how many.
TEST_F(SameFolder, NamesTheProgramCannotHandleAreCountedInTheQuestionAndTheNotice) {
    files.addFile("C:\\data\\a.txt");
    // Keyed by the folder without its closing backslash, while the rows below show the folder with
    // it.
    files.unhandledNames["C:\\data"] = {"x?.txt", "y?.txt"};
    ui.answers = {answerYes};
    run("C:\\data\\a.txt", ".log");
    ASSERT_EQ(ui.plans.size(), 1u);
    // The count stays at 1: the two names are reported on a line of their own and are not added to
    // the entries to rename.
    EXPECT_EQ(ui.plans[0], "count 1 " + bracketed(".txt") + " " + bracketed(".log") + "\r\n" +
                               fakeLine(text::unhandledNamesSkipped) + "\r\n\r\n" +
                               fakeLine(text::confirmChange));
    // They are rows of the list, as a reader would recognise them.
    const std::string left = fakeLine(text::unhandledState);
    // A name that is left alone shows the same text as old and new name, gives its reason in the
    // state column and has no tick to set.
    EXPECT_EQ(ui.lists[0],
              (std::vector<QuestionRow>{{"a.txt", "a.log", "C:\\data\\", "", Tick::ticked},
                                        {"x?.txt", "x?.txt", "C:\\data\\", left, Tick::none},
                                        {"y?.txt", "y?.txt", "C:\\data\\", left, Tick::none}}));
    ASSERT_EQ(ui.boxes.size(), 1u);
    // The u count stays 0, since it stands for entries that already carry the new extension; the
    // unhandled names have their own line here as well.
    EXPECT_EQ(ui.boxes[0].text,
              "done\r\nr1 u0 f0\r\n" + fakeLine(text::unhandledNamesLeft) + "\r\nreport");
    // The report lists what was renamed and what failed, nothing more.
    EXPECT_EQ(report(), entryLines(circle, "a.txt", "a.log") + "\r\n");
}

// An entry whose new path would be past the limit is known from the plan:
// the request is refused at once with the reason and the entry, with no
// question, and nothing changes.
TEST_F(SameFolder, AnEntryPastThePathLimitIsRefusedWithItsReason) {
    // The folder takes 244 characters: 3 for the drive, 240 for the name and 1 for the closing
    // backslash.
    const std::string folder = "C:\\" + std::string(240, 'd') + "\\";
    // Leaves 259 - 244 - 4 = 11 characters for the stem, so the old path is exactly 259 long and
    // valid. The extension .logs is one character longer than .txt and brings the new path to 260,
    // just past the limit.
    const std::string longStem = std::string(259 - folder.size() - 4, 'n');
    files.addFile(folder + "a.txt");
    files.addFile(folder + longStem + ".txt");
    // The entry named here would fit, as its new path has 250 characters. One entry past the limit
    // is enough to refuse the whole request, which spares the user a run that is half done.
    run(folder + "a.txt", ".logs");
    EXPECT_TRUE(files.renames.empty());
    EXPECT_TRUE(ui.plans.empty());
    EXPECT_EQ(ui.boxes, (std::vector<Box>{{fakeLine(text::pathTooLong) + "\r\n" + longStem + ".txt",
                                           "", styleOk}}));
    EXPECT_EQ(report(), "");
}

// ----------------------------------------------------------- the renaming

// The way back covers a same-folder run as it covers a single entry.
TEST_F(SameFolder, EveryRenameIsJournaled) {
    files.addFile("C:\\data\\a.txt");
    files.addFile("C:\\data\\b.txt");
    // Takes the name that b.txt would get, so the journal has to hold the number that was really
    // given, b(2).log, for the way back to find the file.
    files.addFile("C:\\data\\b.log");
    ui.answers = {answerYes};
    run("C:\\data\\a.txt", ".log");
    std::vector<std::pair<std::string, std::string>> pairs;
    // Reads the journal back through the same code that the program uses, after the run has ended,
    // in the order of the renames.
    for (const JournalEntry& e : readJournal(engineContext(state, files, ui)).entries()) {
        EXPECT_TRUE(e.identified) << e.oldPath;
        pairs.emplace_back(e.oldPath, e.newPath);
    }
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::string>>{
                         {"C:\\data\\a.txt", "C:\\data\\a.log"},
                         {"C:\\data\\b.txt", "C:\\data\\b(2).log"}}));
}

TEST_F(SameFolder, EntriesThatAlreadyCarryTheNewExtensionAreLeftAlone) {
    // The three spellings share one extension when letter case is ignored, but only b.txt already
    // has the new one exactly. The other two still need a rename that changes nothing but the
    // case.
    for (const char* f : {"A.TXT", "b.txt", "C.Txt"})
        files.addFile(std::string("C:\\data\\") + f);
    ui.answers = {answerYes};
    run("C:\\data\\A.TXT", ".txt");
    EXPECT_EQ(files.renames,
              (Names{"C:\\data\\A.TXT > C:\\data\\A.txt", "C:\\data\\C.Txt > C:\\data\\C.txt"}));
    // The lookup ignores letter case and returns the spelling on disk, which is what a rename of
    // case alone changes; checking that the file exists could not show it.
    EXPECT_EQ(files.storedName("C:\\data\\a.txt"), "A.txt");
    EXPECT_EQ(files.storedName("C:\\data\\c.txt"), "C.txt");
    // b.txt is left out of the 2 and gets a line of its own. Using at() turns a question that
    // never came into a failed test instead of a read past the end.
    EXPECT_EQ(ui.plans.at(0), "count 2 " + bracketed(".TXT") + " " + bracketed(".txt") + "\r\n" +
                                  fakeLine(text::hasNewExtCount) + "\r\n\r\n" +
                                  fakeLine(text::confirmChange));
    // Entries without a change come after those to rename, so b.txt is the last row although C.Txt
    // follows it by name.
    EXPECT_EQ(ui.lists.at(0).back(), (QuestionRow{"b.txt", "b.txt", "C:\\data\\",
                                                  fakeLine(text::hasNewExtState), Tick::none}));
    EXPECT_EQ(ui.boxes.at(0).text, "done\r\nr2 u1 f0\r\nreport");
}

// a(2).txt comes first and takes a(2).log, so a.txt, whose a.log is taken,
// must go on to a(3).log; the listing says so without a probe or a failed try.
TEST_F(SameFolder, CollisionsInsideTheRunTakeTheNextFreeNumber) {
    for (const char* f : {"a.txt", "a(2).txt", "b.txt", "a.log"})
        files.addFile(std::string("C:\\data\\") + f);
    ui.answers = {answerYes};
    run("C:\\data\\a.txt", ".log");
    // Each target counts as taken as soon as an entry is given it. The name a(2).log is not on the
    // disk when the folder is listed, yet a.txt must pass over it as it passes over a.log.
    EXPECT_EQ(files.renames,
              (Names{"C:\\data\\a(2).txt > C:\\data\\a(2).log",
                     "C:\\data\\a.txt > C:\\data\\a(3).log", "C:\\data\\b.txt > C:\\data\\b.log"}));
    // The request's own path while it is checked: no name is probed, and the
    // journal lines take the entries from one more listing after the question.
    EXPECT_EQ(probes(), 1);
    EXPECT_EQ(listings(), (Names{"C:\\data\\", "C:\\data\\"}));
    // The file that was there first keeps its name; a run never renames over an existing entry
    // here.
    EXPECT_TRUE(files.isFile("C:\\data\\a.log"));
}

TEST_F(SameFolder, ANameTakenAfterTheListingSendsTheEntryOnToTheNextNumber) {
    for (const char* f : {"a.txt", "b.txt", "b.log", "b(2).log"})
        files.addFile(std::string("C:\\data\\") + f);
    // The plan therefore believes that b.log is free, and the clash shows up only when the rename
    // is tried.
    files.scriptedListings["C:\\data\\*"] = {"a.txt", "b.txt"}; // b.log and b(2).log came later
    ui.answers = {answerYes};
    run("C:\\data\\a.txt", ".log");
    // The refused tries are recorded too, marked "failed". Each one moves the entry on by one
    // number until b(3).log is free.
    EXPECT_EQ(files.renames, (Names{"C:\\data\\a.txt > C:\\data\\a.log",
                                    "C:\\data\\b.txt > C:\\data\\b.log failed",
                                    "C:\\data\\b.txt > C:\\data\\b(2).log failed",
                                    "C:\\data\\b.txt > C:\\data\\b(3).log"}));
    // Failed tries on the way do not count as a failure: b.txt got a name in the end, so f stays
    // 0.
    EXPECT_EQ(ui.boxes.at(0).text, "done\r\nr2 u0 f0\r\nreport");
}

TEST_F(SameFolder, TheReportsOwnNameCountsAsTaken) {
    files.addFile("C:\\k\\" + fakeLine(text::reportFileName) + ".txt", 5);
    files.addFile("C:\\k\\other.txt");
    ui.answers = {answerYes}; // the request's question
    // Dropping .txt would leave exactly the path of the report, which does not exist yet. Were it
    // not counted as taken, writing the report at the end would overwrite the file just renamed.
    run("C:\\k\\" + fakeLine(text::reportFileName) + ".txt", "");
    EXPECT_EQ(files.renames, (Names{"C:\\k\\" + fakeLine(text::reportFileName) + ".txt > C:\\k\\" +
                                        fakeLine(text::reportFileName) + "(2)",
                                    "C:\\k\\other.txt > C:\\k\\other"}));
    EXPECT_TRUE(files.isFile("C:\\k\\" + fakeLine(text::reportFileName) + "(2)"));
    EXPECT_EQ(report(), entryLines(circle, fakeLine(text::reportFileName) + ".txt",
                                   fakeLine(text::reportFileName) + "(2)") +
                            entryLines(circle, "other.txt", "other") + "\r\n");
}

TEST_F(SameFolder, TheReportOfAMixedRun) {
    // One entry for each outcome and a second success: a and d are renamed, b is refused and c
    // already has the new extension.
    for (const char* f : {"a.TXT", "b.TXT", "c.txt", "d.TXT"})
        files.addFile(std::string("C:\\data\\") + f);
    files.refuseRename = [](const std::string& from, const std::string&) {
        return from == "C:\\data\\b.TXT";
    };
    ui.answers = {answerYes};
    run("C:\\data\\a.TXT", ".txt");
    // The successes form the first block although b.TXT stood between them, and the failure
    // follows in its own. c.txt appears nowhere, because the report leaves out unchanged entries.
    // No error is set for the refusal here, and the failed entry has no third line.
    EXPECT_EQ(report(), entryLines(circle, "a.TXT", "a.txt") +
                            entryLines(circle, "d.TXT", "d.txt") + "\r\n" +
                            entryLines(cross, "b.TXT", "b.txt") + "\r\n");
    // One failure is enough to add the warning icon; the runs that end with f0 show the box
    // without it.
    EXPECT_EQ(ui.boxes.at(0), (Box{"done\r\nr2 u1 f1\r\nreport", "", styleOk | styleWarningIcon}));
}

TEST_F(SameFolder, ACloseRequestStopsTheRunAfterTheEntryUnderWay) {
    for (const char* f : {"a.txt", "b.txt", "c.txt", "d.txt"})
        files.addFile(std::string("C:\\data\\") + f);
    // Turns true once the second rename is recorded, as if the user closed the window at that
    // moment.
    ui.closeWhen = [&] { return files.renames.size() >= 2; };
    ui.answers = {answerYes};
    run("C:\\data\\a.txt", ".log");
    EXPECT_EQ(files.renames,
              (Names{"C:\\data\\a.txt > C:\\data\\a.log", "C:\\data\\b.txt > C:\\data\\b.log"}));
    EXPECT_TRUE(files.isFile("C:\\data\\c.txt"));
    // A stopped run still writes its report, with the entries that were done, so the user can see
    // how far it came.
    EXPECT_EQ(report(),
              entryLines(circle, "a.txt", "a.log") + entryLines(circle, "b.txt", "b.log") + "\r\n");
    // The first line says that the run was stopped. The two entries it did not reach appear in
    // none of the counts.
    EXPECT_EQ(ui.boxes.at(0), (Box{"stopped\r\nr2 u0 f0\r\nreport", "", styleOk}));
}

TEST_F(SameFolder, AReportThatCannotBeWrittenIsNamedInTheNotice) {
    files.addFile("C:\\data\\a.txt");
    // Writes fail but renames still work, so the file keeps its new name and the notice gives the
    // report's path in place of the counts.
    files.failWrites = true;
    ui.answers = {answerYes};
    run("C:\\data\\a.txt", ".log");
    // As after a single entry: what happened, and where the report belongs.
    EXPECT_EQ(ui.boxes.at(0).text,
              fakeLine(text::reportNotWritten) + "\r\nC:\\k\\" + fakeLine(text::reportFileName));
    EXPECT_TRUE(files.isFile("C:\\data\\a.log"));
}

// --------------------------------------------------------------- the pacing

// Each rename costs 10 ms: the progress is shown, and events dispatched,
// once at least 25 ms have passed.
TEST_F(SameFolder, ProgressAndDispatchFollowTheClock) {
    for (int i = 0; i < 10; ++i)
        files.addFile("C:\\data\\f" + std::to_string(i) + ".txt");
    // Serves as the clock: it is called for each rename, adds 10 ms and returns false, so nothing
    // is refused.
    files.refuseRename = [](const std::string&, const std::string&) {
        fakeNowMs += 10;
        return false;
    };
    ui.answers = {answerYes};
    // The stages are called directly, because a full request would also bring the yields of its
    // first check into the trace.
    const EngineContext cx = engineContext(state, files, ui, fakeClockMs);
    FoundEntry found;
    // A result that tests false means the stage refused nothing, and found then holds the entry
    // for the next stage. The last value of the request stands for the ticked box.
    ASSERT_FALSE(validateRequest(cx, {"C:\\data\\f0.txt", ".log", true}, found));
    ASSERT_EQ(found.path, "C:\\data\\f0.txt");
    // Drops what the check of the path recorded, so that the yields counted below belong to
    // collecting and renaming.
    trace.clear();
    Collected run;
    ASSERT_FALSE(sameFolderEntries(cx, found, ".log", run));
    // The question is asked in here, which is why the answer had to be set before. The collected
    // entries are handed over and must not be used afterwards.
    ASSERT_FALSE(runCollected(cx, std::move(run)));

    // After two renames 20 ms have passed, too few; after the third it is 30, so "3/10" is shown
    // and the wait starts over. The same happens at 6 and 9. The tenth comes 10 ms after the last
    // one shown, so the closing title follows without a "10/10".
    EXPECT_EQ(ui.titles, (Names{blank + fakeLine(text::statusCollecting), blank + "doing 0/10",
                                blank + "doing 3/10", blank + "doing 6/10", blank + "doing 9/10",
                                blank + fakeLine(text::statusFinished)}));
    int yields = 0;
    for (const auto& e : trace)
        yields += e == "yield";
    // One yield for each of the four progress titles, not one for each of the ten renames.
    EXPECT_EQ(yields, 4);
    EXPECT_EQ(files.renames.size(), 10u);
}

// Values are placed by their number and not by the order in which the places appear. A place
// without a value stays as it is, a percent sign at the very end is plain text, and a multibyte
// character just before a place does not hide it.
TEST(FillIn, PutsTheValuesAtTheirPlaces) {
    EXPECT_EQ(fillIn("%2 of %1, %3", {"a", "b"}), "b of a, %3");
    EXPECT_EQ(fillIn("100%", {"x"}), "100%");
    EXPECT_EQ(fillIn("表%1", {"x"}), "表x");
}

} // namespace
