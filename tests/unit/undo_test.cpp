// The journal of a run and the undo of the last run from it, with the
// scripted files.

#include "core/app/text_lines.h"
#include "core/engine/report/closing_notice.h"
#include "core/session/engine_session.h"
#include "core/engine/record/journal_file.h"
#include "core/engine/record/journal_text.h"
#include "core/engine/record/run_journal.h"
#include "core/intake/field_paths.h"
#include "core/engine/collect/selection.h"
#include "core/engine/collect/undo.h"

#include "tests/unit/engine_test.h"
#include "tests/unit/fake_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace kaeru;
using namespace kaeru::testing_support;

namespace {

const std::string journalFile = "C:\\k\\" + fakeLine(text::journalFileName);
// The first two lines of a journal: its header and its version.
const std::string header = fakeLine(text::journalHeader) + "\r\nversion 2 UTF-8\r\n";

// A journal line of the earlier format: the pair alone.
std::string pair(const std::string& from, const std::string& to) {
    return from + "\t" + to + "\r\n";
}

JournalEntry identified(const std::string& from, const std::string& to, std::uint32_t volume,
                        std::uint64_t index) {
    JournalEntry entry(from, to);
    entry.identified = true;
    entry.id = {volume, index};
    return entry;
}

JournalEntry stamped(JournalEntry entry, bool folder, EntryStamp stamp) {
    entry.stamped = true;
    entry.folder = folder;
    entry.stamp = stamp;
    return entry;
}

// The notice of an undo that put back all `count` of its entries.
Box allPutBack(int count) {
    return Box{fakeLine(text::undoFinished) + "\r\n" + fakeLine(text::undoneCountLabel) +
                   std::to_string(count) + fakeLine(text::countUnit),
               "", styleOk};
}

// A journal line as a run writes it: the pair, the identity of the entry and
// its stamp (a file's creation, last-write time and size, a folder's
// creation time), read where the entry stands now.
std::string pair(const std::string& from, const std::string& to, FakeFileSystem& files,
                 const std::string& now) {
    FolderEntry entry;
    EXPECT_TRUE(files.examine(now, entry)) << now;
    char text[128];
    const auto hex = [](std::int64_t v) { return static_cast<unsigned long long>(v); };
    if (entry.folder)
        std::snprintf(text, sizeof text, "%08X:%016llX\t%016llX",
                      static_cast<unsigned>(entry.id.volume),
                      static_cast<unsigned long long>(entry.id.index), hex(entry.stamp.created));
    else
        std::snprintf(text, sizeof text, "%08X:%016llX\t%016llX:%016llX:%016llX",
                      static_cast<unsigned>(entry.id.volume),
                      static_cast<unsigned long long>(entry.id.index), hex(entry.stamp.created),
                      hex(entry.stamp.written), hex(entry.stamp.size));
    return from + "\t" + to + "\t" + text + "\r\n";
}

class Journal : public EngineTest {
  protected:
    void SetUp() override {
        files.addFile("C:\\data\\a.txt");
        files.addFile("C:\\data\\" + hyo + ".txt");
    }
};

TEST_F(Journal, LivesBesideTheReport) {
    EXPECT_EQ(state.ownFiles.journal, journalFile);
}

// The journal as it stands when each rename is tried: the pair is on record
// before the entry moves.
TEST_F(Journal, RecordsEachRenameBeforeItIsTried) {
    files.addFile("C:\\data\\a.log");
    std::vector<std::string> atRename;
    files.refuseRename = [&](const std::string&, const std::string&) {
        atRename.push_back(files.textOf(journalFile));
        return false;
    };
    run("C:\\data\\a.txt", ".log");
    const std::string numbered =
        pair("C:\\data\\a.txt", "C:\\data\\a(2).log", files, "C:\\data\\a(2).log");
    EXPECT_EQ(atRename, std::vector<std::string>{header + numbered});
    EXPECT_EQ(files.textOf(journalFile), header + numbered);
    EXPECT_TRUE(files.isFile("C:\\data\\a(2).log"));
}

TEST_F(Journal, MarksARenameThatFailed) {
    files.refuseRename = [](const std::string&, const std::string&) { return true; };
    run("C:\\data\\" + hyo + ".txt", ".log");
    const std::string from = "C:\\data\\" + hyo + ".txt", to = "C:\\data\\" + hyo + ".log";
    EXPECT_EQ(files.textOf(journalFile),
              header + pair(from, to, files, from) + cross + "\t" + pair(from, to));
    EXPECT_TRUE(readJournal(engineContext(state, files, ui)).empty());
}

// The journal is one of the program's own paths: a run never renames an
// entry onto it, even while it is absent.
TEST_F(Journal, ItsNameIsNeverGivenToAnEntry) {
    files.addFile("C:\\k\\" + fakeLine(text::journalFileName) + ".old");
    ui.answers = {answerYes}; // to the request's question
    run("C:\\k\\" + fakeLine(text::journalFileName) + ".old", "");
    EXPECT_EQ(files.renames,
              std::vector<std::string>{"C:\\k\\" + fakeLine(text::journalFileName) +
                                       ".old > C:\\k\\" + fakeLine(text::journalFileName) + "(2)"});
    const std::string numbered = "C:\\k\\" + fakeLine(text::journalFileName) + "(2)";
    EXPECT_EQ(files.textOf(journalFile),
              header + pair("C:\\k\\" + fakeLine(text::journalFileName) + ".old", numbered, files,
                            numbered));
}

TEST_F(Journal, HoldsTheLastRunOnly) {
    run("C:\\data\\a.txt", ".log");
    run("C:\\data\\a.log", ".md");
    EXPECT_EQ(files.textOf(journalFile),
              header + pair("C:\\data\\a.log", "C:\\data\\a.md", files, "C:\\data\\a.md"));
}

// The one question tells which file cannot be written, why, and that there
// will be no way back; いいえ is its default.
TEST_F(Journal, ThatCannotBeWrittenAsksAndNoChangesNothing) {
    files.failAppends = true;
    ui.answers = {answerNo};
    run("C:\\data\\a.txt", ".log");
    EXPECT_TRUE(files.renames.empty());
    ASSERT_EQ(ui.plans.size(), 1u);
    EXPECT_NE(
        ui.plans[0].find(
            fillIn(fakeLine(text::journalTrouble), {journalFile, fakeLine(text::journalDenied)}) +
            "\r\n" + fakeLine(text::noWayBack) + "\r\n\r\n" + fakeLine(text::confirmChange)),
        std::string::npos)
        << ui.plans[0];
    EXPECT_TRUE(ui.plansDefaultNo[0]);
    EXPECT_EQ(ui.boxes, (std::vector<Box>{{fakeLine(text::changeCancelled), "", styleOk}}));
    EXPECT_TRUE(files.written.empty()); // no report
    EXPECT_TRUE(ui.resets.empty());     // the request stays in the fields
    EXPECT_EQ(state.pathText, "C:\\data\\a.txt");
}

TEST_F(Journal, ThatCannotBeWrittenAsksAndYesGoesOnWithoutIt) {
    files.failAppends = true;
    ui.answers = {answerYes}; // the one question
    run("C:\\data\\a.txt", ".log");
    EXPECT_EQ(files.renames, std::vector<std::string>{"C:\\data\\a.txt > C:\\data\\a.log"});
    EXPECT_EQ(ui.boxes, (std::vector<Box>{{fakeLine(text::runFinished), "", styleOk}}));
    EXPECT_TRUE(files.appended.empty());
}

struct ParseCase {
    const char* name;
    std::string bytes;
    std::vector<JournalEntry> entries;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class JournalText : public Journal, public testing::WithParamInterface<ParseCase> {};

TEST_P(JournalText, ListsTheRenamesDone) {
    EXPECT_EQ(parseJournal(files, state.texts, GetParam().bytes).entries(), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JournalText,
    testing::Values(
        ParseCase{"InRunOrder",
                  header + pair("C:\\a.txt", "C:\\a.log") + pair("C:\\b", "C:\\b.x"),
                  {{"C:\\a.txt", "C:\\a.log"}, {"C:\\b", "C:\\b.x"}}},
        ParseCase{"NoHeader", pair("C:\\a.txt", "C:\\a.log"), {}},
        ParseCase{"AnotherFirstLine",
                  fakeLine(text::spare44) + "\r\n" + pair("C:\\a.txt", "C:\\a.log"),
                  {}},
        ParseCase{"LastLineCutShort",
                  header + pair("C:\\a.txt", "C:\\a.log") + "C:\\b.txt\tC:\\b",
                  {{"C:\\a.txt", "C:\\a.log"}}},
        ParseCase{
            "AWholeLastLineWithoutItsLineEnd",
            header + pair("C:\\a.txt", "C:\\a.log") +
                "C:\\b.txt\tC:\\b.log\t5A000000:00000000000000FF",
            {{"C:\\a.txt", "C:\\a.log"}, identified("C:\\b.txt", "C:\\b.log", 0x5A000000u, 0xFF)}},
        ParseCase{"ALastLineCutInItsIdentity",
                  header + pair("C:\\a.txt", "C:\\a.log") +
                      "C:\\b.txt\tC:\\b.log\t5A000000:00000000000000",
                  {{"C:\\a.txt", "C:\\a.log"}}},
        ParseCase{"AWholeStampedLastLineWithoutItsLineEnd",
                  header + "C:\\a.txt\tC:\\a.log\t5A000000:00000000000000FF\t"
                           "01DB4F0000000001:01DB4F0000000002:0000000000000400",
                  {stamped(identified("C:\\a.txt", "C:\\a.log", 0x5A000000u, 0xFF), false,
                           {0x01DB4F0000000001, 0x01DB4F0000000002, 0x400})}},
        ParseCase{"ALastLineCutInItsStamp",
                  header + pair("C:\\a.txt", "C:\\a.log") +
                      "C:\\b.txt\tC:\\b.log\t5A000000:00000000000000FF\t" + std::string(16, '1') +
                      ":" + std::string(16, '2') + ":00000000",
                  {{"C:\\a.txt", "C:\\a.log"}}},
        ParseCase{"AWholeFailureLineWithoutItsLineEnd",
                  header + "C:\\b.txt\tC:\\b.log\t5A000000:00000000000000FF\r\n" + cross +
                      "\tC:\\b.txt\tC:\\b.log",
                  {}},
        // A failure line takes back only the rename of its very pair: the
        // same old path tried under another name leaves it.
        ParseCase{"AFailureOfAnotherNameLeavesTheRename",
                  header + pair("C:\\a.txt", "C:\\a.log") + cross + "\t" +
                      pair("C:\\a.txt", "C:\\a(2).log"),
                  {{"C:\\a.txt", "C:\\a.log"}}},
        ParseCase{"FailureCancelsItsPair",
                  header + pair("C:\\a.txt", "C:\\a.log") + pair("C:\\b.txt", "C:\\b.log") + cross +
                      "\t" + pair("C:\\b.txt", "C:\\b.log"),
                  {{"C:\\a.txt", "C:\\a.log"}}},
        ParseCase{"DoubleByteNames",
                  header +
                      pair("C:\\" + hyo + "\\" + hyo + ".txt", "C:\\" + hyo + "\\" + hyo + ".log"),
                  {{"C:\\" + hyo + "\\" + hyo + ".txt", "C:\\" + hyo + "\\" + hyo + ".log"}}},
        // A folder spelled in another letter case on either side reads back
        // as it was written.
        ParseCase{"TheFolderInAnotherLetterCase",
                  header + pair("C:\\Data\\a.txt", "C:\\DATA\\a.log") +
                      pair("C:\\" + hyo + "\\b.txt", "C:\\" + hyo + "\\b.log"),
                  {{"C:\\Data\\a.txt", "C:\\DATA\\a.log"},
                   {"C:\\" + hyo + "\\b.txt", "C:\\" + hyo + "\\b.log"}}},
        ParseCase{"LinesWithoutAPairIgnored",
                  header + "\r\nC:\\a.txt\r\n" + pair("C:\\a", "C:\\b"),
                  {{"C:\\a", "C:\\b"}}},
        ParseCase{"WithTheEntrysIdentity",
                  header + "C:\\a.txt\tC:\\a.log\t5A000000:00000000000000FF\r\n",
                  {identified("C:\\a.txt", "C:\\a.log", 0x5A000000u, 0xFF)}},
        ParseCase{"WithTheFilesStamp",
                  header + "C:\\a.txt\tC:\\a.log\t5A000000:00000000000000FF\t"
                           "01DB4F0000000001:01DB4F0000000002:0000000000000400\r\n",
                  {stamped(identified("C:\\a.txt", "C:\\a.log", 0x5A000000u, 0xFF), false,
                           {0x01DB4F0000000001, 0x01DB4F0000000002, 0x400})}},
        ParseCase{"WithTheFoldersStamp",
                  header + "C:\\b\tC:\\b.x\t5A000000:00000000000000FE\t01DB4F0000000001\r\n",
                  {stamped(identified("C:\\b", "C:\\b.x", 0x5A000000u, 0xFE), true,
                           {0x01DB4F0000000001, 0, 0})}},
        ParseCase{"AMalformedStampIsNotTaken",
                  header + "C:\\a.txt\tC:\\a.log\t5A000000:00000000000000FF\t01DB:02:03\r\n" +
                      "C:\\b\tC:\\b.x\t5A000000:00000000000000FE\t01DB4F0000000001:02\r\n" +
                      pair("C:\\c", "C:\\d"),
                  {{"C:\\c", "C:\\d"}}},
        ParseCase{"AMalformedIdentityIsNotTaken",
                  header + "C:\\a.txt\tC:\\a.log\t5A00:FF\r\n" +
                      "C:\\b.txt\tC:\\b.log\t5A000000:xyz\r\n" + pair("C:\\c", "C:\\d"),
                  {{"C:\\c", "C:\\d"}}},
        ParseCase{"APairInTwoFoldersIsNotTaken",
                  header + pair("C:\\other\\a.txt", "C:\\data\\a.log") +
                      pair("C:\\data\\b.txt", "C:\\data\\b\\b.log") + pair("C:\\e", "C:\\f"),
                  {{"C:\\e", "C:\\f"}}},
        ParseCase{"PathsWithControlCharactersAreNotTaken",
                  header + pair("C:\\a\x01.txt", "C:\\a.log") + pair("C:\\b.txt", "C:\\b\x1f") +
                      "C:\\c.txt\rC:\\x\tC:\\c.log\r\n" + pair("C:\\e", "C:\\f"),
                  {{"C:\\e", "C:\\f"}}}));

// Journals of this release and of the earlier ones, read with the program's
// text in UTF-8 and code page 932 converted as the system converts it. The
// header is the program's own, whose two forms differ.
const std::string realHeader = "拡張子かえる　元に戻すための記録";
const std::string earlierHeader = // realHeader in code page 932
    "\x8A\x67\x92\xA3\x8E\x71\x82\xA9\x82\xA6\x82\xE9\x81\x40\x8C\xB3\x82\xC9\x96\xDF\x82\xB7"
    "\x82\xBD\x82\xDF\x82\xCC\x8B\x4C\x98\x5E\r\n";
const std::string hyoSo = "\x95\x5C\\\x83\x5C"; // 表\ソ in code page 932

class JournalForm : public Journal, public testing::WithParamInterface<ParseCase> {
  protected:
    JournalForm() : Journal() { state = makeEngineState({{text::journalHeader, realHeader}}); }
};

TEST_P(JournalForm, ListsTheRenamesDone) {
    EXPECT_EQ(parseJournal(files, state.texts, GetParam().bytes).entries(), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JournalForm,
    testing::Values(
        ParseCase{"ThisFormatWithANameTheCodePageLacks",
                  realHeader + "\r\nversion 2 UTF-8\r\n" +
                      "C:\\写真\\📷.jpeg\tC:\\写真\\📷.jpg\t5A000000:00000000000000FF\r\n",
                  {identified("C:\\写真\\📷.jpeg", "C:\\写真\\📷.jpg", 0x5A000000u, 0xFF)}},
        ParseCase{"AnEarlierReleasesJournalInTheCodePage",
                  earlierHeader + "C:\\" + hyoSo + ".txt\tC:\\" + hyoSo +
                      ".log\t5A000000:00000000000000FF\r\n" +
                      pair("C:\\" + hyoSo + "\\a", "C:\\" + hyoSo + "\\b"),
                  {identified("C:\\表\\ソ.txt", "C:\\表\\ソ.log", 0x5A000000u, 0xFF),
                   {"C:\\表\\ソ\\a", "C:\\表\\ソ\\b"}}},
        // × is 81 7E in code page 932.
        ParseCase{"AnEarlierJournalWithAFailedRename",
                  earlierHeader + pair("C:\\a.txt", "C:\\a.log") +
                      pair("C:\\" + hyoSo + ".txt", "C:\\" + hyoSo + ".log") + "\x81\x7E\t" +
                      pair("C:\\" + hyoSo + ".txt", "C:\\" + hyoSo + ".log"),
                  {{"C:\\a.txt", "C:\\a.log"}}},
        ParseCase{
            "AnEarlierJournalThatIsNotCodePage932", earlierHeader + "C:\\\x80.txt\tC:\\a\r\n", {}},
        ParseCase{
            "TheHeaderWithoutTheVersion", realHeader + "\r\n" + pair("C:\\a.txt", "C:\\a.log"), {}},
        ParseCase{"AVersionNotKnown",
                  realHeader + "\r\nversion 3 UTF-8\r\n" + pair("C:\\a.txt", "C:\\a.log"),
                  {}},
        ParseCase{"TheEarlierHeaderWithAVersion",
                  earlierHeader + "version 2 UTF-8\r\n" + pair("C:\\a.txt", "C:\\a.log"),
                  {}}));

// A journal the program writes holds a name the code page lacks as it is,
// and reads it back.
TEST_F(Journal, WritesANameTheCodePageLacksAndReadsItBack) {
    state = makeEngineState({{text::journalHeader, realHeader}});
    files.addFile("C:\\data\\📷.jpeg");
    run("C:\\data\\📷.jpeg", ".jpg");
    const std::string written = files.textOf(journalFile);
    EXPECT_EQ(written.compare(0, realHeader.size() + 19, realHeader + "\r\nversion 2 UTF-8\r\n"), 0)
        << written;
    EXPECT_NE(written.find("C:\\data\\\xF0\x9F\x93\xB7.jpeg\tC:\\data\\\xF0\x9F\x93\xB7.jpg\t"),
              std::string::npos)
        << written;
    const std::vector<JournalEntry> read = readJournal(engineContext(state, files, ui)).entries();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].oldPath, "C:\\data\\📷.jpeg");
    EXPECT_EQ(read[0].newPath, "C:\\data\\📷.jpg");
    EXPECT_TRUE(read[0].stamped);
}

// After an upgrade, the undo puts back what the earlier release recorded in
// code page 932.
TEST_F(Journal, UndoesTheRunOfAnEarlierRelease) {
    state = makeEngineState({{text::journalHeader, realHeader}});
    files.addFile("C:\\表\\ソ.log");
    files.addFile("C:\\表\\b.md");
    files.appended[journalFile] = earlierHeader +
                                  pair("C:\\" + hyoSo + ".txt", "C:\\" + hyoSo + ".log") +
                                  pair("C:\\\x95\x5C\\b.txt", "C:\\\x95\x5C\\b.md");
    ASSERT_TRUE(canUndo(state, files));
    ui.answers = {answerYes};
    runUndo(state, files, ui);
    EXPECT_EQ(files.renames, (std::vector<std::string>{"C:\\表\\b.md > C:\\表\\b.txt",
                                                       "C:\\表\\ソ.log > C:\\表\\ソ.txt"}));
    EXPECT_TRUE(files.isFile("C:\\表\\ソ.txt"));
    EXPECT_TRUE(files.isFile("C:\\表\\b.txt"));
}

// The mark of an outdated journal tells how many renames it lacks, in the
// program's text or, left by an earlier release, in code page 932.
TEST_F(Journal, ReadsTheCountOfTheOutdatedMarkInEitherForm) {
    const std::string label = "記録されなかった変更：";
    const std::string earlierLabel =
        "\x8B\x4C\x98\x5E\x82\xB3\x82\xEA\x82\xC8\x82\xA9\x82\xC1\x82\xBD\x95\xCF\x8D\x58\x81\x46";
    state = makeEngineState({{text::unrecordedCountLabel, label}});
    for (const std::string& mark :
         {"L94\r\n" + label + "7\r\n", "L94\r\n" + earlierLabel + "7\r\n"}) {
        files.written[state.ownFiles.outdatedMark] = mark;
        std::size_t count = 0;
        EXPECT_TRUE(unrecordedRenames(files, state.texts, state.ownFiles, count)) << mark;
        EXPECT_EQ(count, 7u) << mark;
    }
}

// A run of several entries as the journal records it, with the entries
// where that run left them.
class Undo : public EngineTest {
  protected:
    const std::vector<JournalEntry> runEntries{{"C:\\data\\a.txt", "C:\\data\\a.log"},
                                               {"C:\\data\\b.txt", "C:\\data\\b(2).log"},
                                               {"C:\\data\\C.TXT", "C:\\data\\C.txt"},
                                               {"C:\\data\\photos", "C:\\data\\photos.old"}};

    void SetUp() override {
        files.addFile("C:\\data\\a.log");
        files.addFile("C:\\data\\b.log"); // held the name b.txt was to get
        files.addFile("C:\\data\\b(2).log");
        files.addFile("C:\\data\\C.txt");
        files.addFolder("C:\\data\\photos.old");
        files.addFile("C:\\data\\photos.old\\inside.jpg");
        files.appended[journalFile] = header;
        for (const auto& e : runEntries)
            files.appended[journalFile] += pair(e.oldPath, e.newPath);
    }

    void undo(int answer = answerYes) {
        ui.answers = {answer};
        runUndo(state, files, ui);
    }
};

TEST_F(Undo, PutsEveryNameOfAMixedRunBackLastFirst) {
    files.keepSpellingOnCaseRename = true;
    undo();
    EXPECT_TRUE(files.isFile("C:\\data\\a.txt"));
    EXPECT_TRUE(files.isFile("C:\\data\\b.txt"));
    EXPECT_TRUE(files.isFile("C:\\data\\b.log")); // the file that held the name stays
    EXPECT_EQ(files.storedName("C:\\data\\c.txt"), "C.TXT");
    EXPECT_TRUE(files.isFile("C:\\data\\photos\\inside.jpg"));
    EXPECT_EQ(files.renames.front(), "C:\\data\\photos.old > C:\\data\\photos");
    EXPECT_EQ(files.renames.back(), "C:\\data\\a.log > C:\\data\\a.txt");

    EXPECT_EQ(report(), circle + "photos.old\r\n" + blank + "photos\r\n" + circle + "C.txt\r\n" +
                            blank + "C.TXT\r\n" + circle + "b(2).log\r\n" + blank + "b.txt\r\n" +
                            circle + "a.log\r\n" + blank + "a.txt\r\n\r\n");
    EXPECT_EQ(ui.boxes.back(), allPutBack(4));
    EXPECT_EQ(files.textOf(journalFile), header);
}

// The count, then the question, above the list of every entry as it is now
// with the name it goes back to, last rename first; no ticks.
TEST_F(Undo, AsksListingWhatItPutsBack) {
    undo(answerNo);
    EXPECT_EQ(ui.plans, (std::vector<std::string>{fakeLine(text::undoCount) + "\r\n\r\n" +
                                                  fakeLine(text::undoQuestion)}));
    EXPECT_TRUE(ui.boxes.empty());
    const std::string back = fakeLine(text::putBackState);
    EXPECT_EQ(ui.lists.at(0),
              (std::vector<QuestionRow>{{"photos.old", "photos", "C:\\data\\", back},
                                        {"C.txt", "C.TXT", "C:\\data\\", back},
                                        {"b(2).log", "b.txt", "C:\\data\\", back},
                                        {"a.log", "a.txt", "C:\\data\\", back}}));
    EXPECT_TRUE(files.renames.empty());
    EXPECT_TRUE(files.written.empty());
    EXPECT_EQ(readJournal(engineContext(state, files, ui)).entries(), runEntries);
}

struct LeftCase {
    const char* name;
    std::function<void(FakeFileSystem&)> since; // what happened after the run
    std::string listed;                         // the report's failure block
    std::size_t state;                          // of its row in the question's list
};

void PrintTo(const LeftCase& c, std::ostream* os) {
    *os << c.name;
}

class UndoLeaves : public Undo, public testing::WithParamInterface<LeftCase> {
  protected:
    void expectLeftAndListed();
};

TEST_P(UndoLeaves, AnEntryThatCannotGoBackAndListsIt) {
    GetParam().since(files);
    files.renames.clear();
    undo();
    expectLeftAndListed();
    // The question's list said so: the entry keeps its name, with the reason.
    ASSERT_EQ(ui.lists.size(), 1u);
    ASSERT_EQ(ui.lists[0].size(), 4u);
    EXPECT_EQ(ui.lists[0][2],
              (QuestionRow{"b(2).log", "b(2).log", "C:\\data\\", fakeLine(GetParam().state)}));
    EXPECT_EQ(ui.lists[0][3].state, fakeLine(text::putBackState));
    EXPECT_NE(ui.plans[0].find(fakeLine(text::undoLeftCount)), std::string::npos) << ui.plans[0];
}

// The same when it happens while the undo's question is on the screen.
TEST_P(UndoLeaves, AnEntryThatCannotGoBackSinceTheQuestionAndListsIt) {
    ui.onAsk = [this] { GetParam().since(files); };
    undo();
    expectLeftAndListed();
}

void UndoLeaves::expectLeftAndListed() {
    EXPECT_TRUE(files.isFile("C:\\data\\a.txt"));
    EXPECT_TRUE(files.isFile("C:\\data\\photos\\inside.jpg"));
    const std::string text = report();
    EXPECT_NE(text.find("\r\n\r\n" + GetParam().listed + "\r\n"), std::string::npos) << text;
    // Some back, one left: the notice says so, and the journal keeps the
    // entry left for a later undo.
    EXPECT_EQ(ui.boxes.back(),
              (Box{fakeLine(text::undoSomeLeft) + "\r\n" + fakeLine(text::undoneCountLabel) + "3" +
                       fakeLine(text::countUnit) + "\r\n" + fakeLine(text::notUndoneCountLabel) +
                       "1" + fakeLine(text::countUnit) + "\r\n" + fakeLine(text::sameFolderReport),
                   "", styleOk | styleWarningIcon}));
    EXPECT_EQ(files.textOf(journalFile), header + pair("C:\\data\\b.txt", "C:\\data\\b(2).log"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UndoLeaves,
    testing::Values(
        LeftCase{"MovedSince",
                 [](FakeFileSystem& h) {
                     h.addFolder("C:\\other");
                     h.rename("C:\\data\\b(2).log", "C:\\other\\b(2).log");
                 },
                 cross + "b(2).log\r\n" + blank + "b.txt\r\n" + blank +
                     fakeLine(text::undoReasonNotFound) + "\r\n",
                 text::undoGoneState},
        LeftCase{"DeletedSince", [](FakeFileSystem& h) { h.removeFile("C:\\data\\b(2).log"); },
                 cross + "b(2).log\r\n" + blank + "b.txt\r\n" + blank +
                     fakeLine(text::undoReasonNotFound) + "\r\n",
                 text::undoGoneState},
        LeftCase{"OldNameTakenSince", [](FakeFileSystem& h) { h.addFile("C:\\data\\b.txt"); },
                 cross + "b(2).log\r\n" + blank + "b.txt\r\n" + blank +
                     fakeLine(text::reasonOldNameTaken) + "\r\n",
                 text::undoOldNameTakenState},
        LeftCase{"OldNameTakenByAFolder", [](FakeFileSystem& h) { h.addFolder("C:\\data\\b.txt"); },
                 cross + "b(2).log\r\n" + blank + "b.txt\r\n" + blank +
                     fakeLine(text::reasonOldNameTaken) + "\r\n",
                 text::undoOldNameTakenState}));

TEST_F(Undo, NeverOverwritesTheEntryThatTookTheOldName) {
    files.addFile("C:\\data\\b.txt", 77);
    undo();
    EXPECT_EQ(files.probeSize("C:\\data\\b.txt"), 77);
    EXPECT_TRUE(files.isFile("C:\\data\\b(2).log"));
}

TEST_F(Undo, AfterUndoThereIsNothingToUndo) {
    undo();
    files.renames.clear();
    ui.boxes.clear();
    files.written.clear();
    runUndo(state, files, ui);
    EXPECT_TRUE(files.renames.empty());
    EXPECT_EQ(ui.boxes, (std::vector<Box>{{fakeLine(text::nothingToUndo), "", styleOk}}));
    EXPECT_TRUE(files.written.empty());
}

TEST_F(Undo, OfARunMadeByTheEngine) {
    files.addFile("C:\\data\\x.txt");
    files.addFile("C:\\data\\x.log");
    run("C:\\data\\x.txt", ".log");
    ASSERT_TRUE(files.isFile("C:\\data\\x(2).log"));
    ui.boxes.clear();
    undo();
    EXPECT_TRUE(files.isFile("C:\\data\\x.txt"));
    EXPECT_FALSE(files.isFile("C:\\data\\x(2).log"));
    EXPECT_TRUE(files.isFile("C:\\data\\x.log"));
}

// The undo is paced as a run is, by time: with each rename costing 10 ms it
// shows its progress and dispatches at the start and after every third entry,
// and makes no other wait.
TEST_F(Undo, IsPacedByTheClock) {
    files.appended[journalFile] = header;
    for (int i = 0; i < 25; ++i) {
        const std::string n = std::to_string(i);
        files.addFile("C:\\many\\" + n + ".log");
        files.appended[journalFile] += pair("C:\\many\\" + n + ".txt", "C:\\many\\" + n + ".log");
    }
    std::vector<std::string> trace;
    ui.trace = &trace;
    fakeNowMs = 0;
    files.refuseRename = [](const std::string&, const std::string&) {
        fakeNowMs += 10;
        return false;
    };
    ui.answers = {answerYes};
    runUndo(state, files, ui, fakeClockMs);
    int yields = 0;
    for (const auto& e : trace)
        yields += e == "yield";
    EXPECT_EQ(yields, 9);             // at the start, then after 3, 6, ... 24 entries
    EXPECT_EQ(ui.titles.size(), 10u); // and the last title says it is over
    EXPECT_TRUE(files.isFile("C:\\many\\0.txt"));
    EXPECT_TRUE(files.isFile("C:\\many\\24.txt"));
}

} // namespace

namespace {

// The file the run renamed was deleted and another made under its name: the
// undo leaves the newcomer, lists it with the reason, and keeps it in the
// journal.
TEST_F(Journal, AnUndoLeavesAnEntryThatTookTheRenamedOnesNameSince) {
    run("C:\\data\\a.txt", ".log");
    const std::string line = pair("C:\\data\\a.txt", "C:\\data\\a.log", files, "C:\\data\\a.log");
    files.replace("C:\\data\\a.log");
    ui.answers = {answerYes};
    ui.boxes.clear();
    runUndo(state, files, ui);
    EXPECT_TRUE(files.isFile("C:\\data\\a.log"));
    EXPECT_FALSE(files.isFile("C:\\data\\a.txt"));
    EXPECT_EQ(report(), cross + "a.log\r\n" + blank + "a.txt\r\n" + blank +
                            fakeLine(text::notTheRenamedEntry) + "\r\n\r\n");
    EXPECT_EQ(files.textOf(journalFile), header + line);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0],
              (Box{fakeLine(text::undoNoneBack) + "\r\n" + fakeLine(text::notUndoneCountLabel) +
                       "1" + fakeLine(text::countUnit) + "\r\n" + fakeLine(text::sameFolderReport),
                   "", styleOk | styleWarningIcon}));
}

// The process ended after the journal took a rename and before the rename
// was done: the entry still stands under its old name, and the undo leaves it
// there without calling it left, nor keeps it for every later undo.
TEST_F(Journal, AnUndoDropsARenameThatNeverHappened) {
    run("C:\\data\\" + hyo + ".txt", ".log");
    files.appended[journalFile] +=
        pair("C:\\data\\a.txt", "C:\\data\\a.log", files, "C:\\data\\a.txt");
    ui.answers = {answerYes};
    ui.boxes.clear();
    runUndo(state, files, ui);
    EXPECT_TRUE(files.isFile("C:\\data\\a.txt"));
    EXPECT_TRUE(files.isFile("C:\\data\\" + hyo + ".txt"));
    EXPECT_EQ(report(), circle + hyo + ".log\r\n" + blank + hyo + ".txt\r\n\r\n");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0], allPutBack(1));
    EXPECT_EQ(files.textOf(journalFile), header);
    EXPECT_FALSE(canUndo(state, files));
}

// A journaled rename of a.txt to a.log, and no a.log: whether the rename never
// happened is told by the entry at the old name alone, and only when it is
// that very entry. Another entry standing there (made since, or another
// file moved there) is no proof; the line stays for a later undo.
struct NeverDoneCase {
    const char* name;
    // Makes what stands at C:\data\a.txt and answers the journal's line.
    std::function<std::string(FakeFileSystem&)> setUp;
    bool dropped;
};

void PrintTo(const NeverDoneCase& c, std::ostream* os) {
    *os << c.name;
}

class UndoOfARenameNeverDone : public Journal, public testing::WithParamInterface<NeverDoneCase> {};

TEST_P(UndoOfARenameNeverDone, DropsItOnlyForTheVeryEntry) {
    const std::string line = GetParam().setUp(files);
    files.appended[journalFile] = header + line;
    files.renames.clear();
    ui.answers = {answerYes};
    runUndo(state, files, ui);
    EXPECT_TRUE(files.renames.empty());
    if (GetParam().dropped) {
        EXPECT_EQ(report(), "");
        EXPECT_EQ(files.textOf(journalFile), header);
        EXPECT_EQ(ui.boxes.back().style, styleOk);
    } else {
        // Left, as gone: the entry the run renamed is not under its new name.
        EXPECT_EQ(report(), cross + "a.log\r\n" + blank + "a.txt\r\n" + blank +
                                fakeLine(text::undoReasonNotFound) + "\r\n\r\n");
        EXPECT_EQ(files.textOf(journalFile), header + line);
        EXPECT_EQ(ui.boxes.back().style, styleOk | styleWarningIcon);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UndoOfARenameNeverDone,
    testing::Values(
        NeverDoneCase{"TheVeryEntryStandsUnderItsOldName",
                      [](FakeFileSystem& f) {
                          return pair("C:\\data\\a.txt", "C:\\data\\a.log", f, "C:\\data\\a.txt");
                      },
                      true},
        NeverDoneCase{"AnotherEntryWasMadeUnderTheOldName",
                      [](FakeFileSystem& f) {
                          const std::string line =
                              pair("C:\\data\\a.txt", "C:\\data\\a.log", f, "C:\\data\\a.txt");
                          f.replace("C:\\data\\a.txt");
                          return line;
                      },
                      false},
        NeverDoneCase{"AnotherFileWasMovedToTheOldName",
                      [](FakeFileSystem& f) {
                          const std::string line =
                              pair("C:\\data\\a.txt", "C:\\data\\a.log", f, "C:\\data\\a.txt");
                          f.removeFile("C:\\data\\a.txt");
                          f.rename("C:\\data\\" + hyo + ".txt", "C:\\data\\a.txt");
                          return line;
                      },
                      false},
        NeverDoneCase{"NothingStandsUnderEitherName",
                      [](FakeFileSystem& f) {
                          const std::string line =
                              pair("C:\\data\\a.txt", "C:\\data\\a.log", f, "C:\\data\\a.txt");
                          f.removeFile("C:\\data\\a.txt");
                          return line;
                      },
                      false},
        NeverDoneCase{"ALineWithoutIdentity",
                      [](FakeFileSystem&) { return pair("C:\\data\\a.txt", "C:\\data\\a.log"); },
                      false}),
    [](const testing::TestParamInfo<NeverDoneCase>& info) { return info.param.name; });

// An undo ended half way (the process killed) put back the last rename; the
// next undo neither names it in its question nor counts it, and the journal
// holds none of the three once the other two are back.
TEST_F(Journal, AnUndoAfterOneEndedHalfWayNamesOnlyWhatIsLeft) {
    files.addFile("C:\\data\\d.log");
    files.addFile("C:\\data\\e.log");
    files.addFile("C:\\data\\f.txt"); // back already
    const std::string lines = pair("C:\\data\\d.txt", "C:\\data\\d.log", files, "C:\\data\\d.log") +
                              pair("C:\\data\\e.txt", "C:\\data\\e.log", files, "C:\\data\\e.log") +
                              pair("C:\\data\\f.txt", "C:\\data\\f.log", files, "C:\\data\\f.txt");
    files.appended[journalFile] = header + lines;
    files.renames.clear();
    ui.answers = {answerNo};
    runUndo(state, files, ui);
    ASSERT_EQ(ui.lists.size(), 1u);
    const std::string back = fakeLine(text::putBackState);
    EXPECT_EQ(ui.lists[0], (std::vector<QuestionRow>{{"e.log", "e.txt", "C:\\data\\", back},
                                                     {"d.log", "d.txt", "C:\\data\\", back}}));
    EXPECT_EQ(files.textOf(journalFile), header + lines.substr(0, lines.rfind("C:\\data\\f.txt")));

    ui.answers = {answerYes};
    runUndo(state, files, ui);
    EXPECT_EQ(files.renames, (std::vector<std::string>{"C:\\data\\e.log > C:\\data\\e.txt",
                                                       "C:\\data\\d.log > C:\\data\\d.txt"}));
    EXPECT_EQ(ui.boxes.back(), allPutBack(2));
    EXPECT_EQ(files.textOf(journalFile), header);
}

// Every entry already back: there is nothing to undo, and the journal is
// emptied.
TEST_F(Journal, AnUndoWithEveryEntryBackHasNothingToAsk) {
    files.addFile("C:\\data\\f.txt");
    files.appended[journalFile] =
        header + pair("C:\\data\\f.txt", "C:\\data\\f.log", files, "C:\\data\\f.txt");
    runUndo(state, files, ui);
    EXPECT_TRUE(ui.plans.empty());
    EXPECT_EQ(ui.boxes.back(), (Box{fakeLine(text::nothingToUndo), "", styleOk}));
    EXPECT_EQ(files.textOf(journalFile), header);
}

// A run that went on without a journal: the journal of the run before it no
// longer counts, so no undo puts back a name that run never touched.
TEST_F(Journal, AfterARunWithoutItsJournalNothingOfAnEarlierRunIsUndone) {
    files.addFile("C:\\data\\b.txt");
    run("C:\\data\\a.txt", ".log");
    ASSERT_TRUE(canUndo(state, files));
    files.failAppends = true;
    ui.answers = {answerYes, answerYes}; // the request's question, then the journal's
    run("C:\\data\\b.txt", ".log");
    files.failAppends = false;
    EXPECT_FALSE(canUndo(state, files));
    ui.boxes.clear();
    runUndo(state, files, ui);
    EXPECT_EQ(ui.boxes, (std::vector<Box>{{fakeLine(text::nothingToUndo), "", styleOk}}));
    EXPECT_TRUE(files.isFile("C:\\data\\a.log"));

    // A later run with a journal again can be undone.
    files.addFile("C:\\data\\c.txt");
    run("C:\\data\\c.txt", ".log");
    EXPECT_TRUE(canUndo(state, files));
}

// The journal held by another program, so that it can be neither replaced
// nor moved aside: after a run without a way back it stays outdated across a
// restart, until a later run replaces it.
// The mark of an outdated journal that another program holds: it would
// outdate this run's journal too, so the run asks as when the journal cannot
// be written; on No nothing changes, on Yes there is nothing to undo.
TEST_F(Journal, AMarkThatCannotBeRemovedAsksBeforeARunWithoutAWayBack) {
    run("C:\\data\\a.txt", ".log");
    files.written[state.ownFiles.outdatedMark] = fakeLine(text::outdatedMarkText);
    files.refuseRemove = [&](const std::string& path) {
        return path == state.ownFiles.outdatedMark;
    };
    files.addFile("C:\\data\\b.txt");
    files.renames.clear();
    ui.boxes.clear();
    ui.answers = {answerNo};
    run("C:\\data\\b.txt", ".log");
    EXPECT_TRUE(files.renames.empty());
    EXPECT_NE(
        ui.plans.back().find(fillIn(fakeLine(text::journalTrouble),
                                    {state.ownFiles.outdatedMark, fakeLine(text::journalInUse)})),
        std::string::npos)
        << ui.plans.back();

    ui.answers = {answerYes};
    run("C:\\data\\b.txt", ".log");
    EXPECT_EQ(files.renames, std::vector<std::string>{"C:\\data\\b.txt > C:\\data\\b.log"});
    EXPECT_FALSE(canUndo(state, files));
    EXPECT_FALSE(canUndo(makeEngineState(), files));
}

TEST_F(Journal, AJournalThatCannotBeMovedAsideStaysOutdatedAfterARestart) {
    files.addFile("C:\\data\\b.txt");
    run("C:\\data\\a.txt", ".log");
    files.addFile(journalFile);
    files.failAppends = true;
    files.refuseRename = [](const std::string& from, const std::string&) {
        return from == journalFile;
    };
    ui.answers = {answerYes}; // the one question, which tells of the journal
    run("C:\\data\\b.txt", ".log");
    ASSERT_TRUE(files.isFile("C:\\data\\b.log"));
    ASSERT_EQ(readJournal(engineContext(state, files, ui)).size(),
              1u); // the earlier run's, still there

    AppState restarted = makeEngineState();
    EXPECT_FALSE(canUndo(restarted, files));
    files.failAppends = false;
    files.refuseRename = nullptr;
    AppState again = makeEngineState();
    EXPECT_FALSE(canUndo(again, files));

    // A later run replaces the journal: it can be undone, after a restart too.
    run("C:\\data\\b.log", ".md");
    EXPECT_TRUE(canUndo(makeEngineState(), files));
}

// A run that renames nothing (a close before its first entry, the question
// of a selection answered) leaves the last run's journal as it was.
TEST_F(Journal, ARunThatRenamesNothingLeavesTheLastOne) {
    run("C:\\data\\a.txt", ".log");
    const std::string before = files.textOf(journalFile);
    files.addFile("C:\\data\\b.txt");
    files.addFile("C:\\data\\c.txt");
    ui.onAsk = [&] { ui.closeRequestArrived = true; };
    run(selectionText({"C:\\data\\b.txt", "C:\\data\\c.txt"}), ".md");
    EXPECT_TRUE(files.isFile("C:\\data\\b.txt"));
    EXPECT_EQ(files.textOf(journalFile), before);
    EXPECT_TRUE(canUndo(makeEngineState(), files));
}

// So does a run whose every rename fails: its tries replaced the journal,
// and the last run's is put back.
TEST_F(Journal, ARunWhoseRenamesAllFailLeavesTheLastOne) {
    run("C:\\data\\a.txt", ".log");
    const std::string before = files.textOf(journalFile);
    files.addFile("C:\\data\\b.txt");
    files.addFile("C:\\data\\c.txt");
    files.refuseRename = [](const std::string&, const std::string&) { return true; };
    run(selectionText({"C:\\data\\b.txt", "C:\\data\\c.txt"}), ".md");
    EXPECT_TRUE(files.isFile("C:\\data\\b.txt"));
    EXPECT_EQ(files.textOf(journalFile), before);
    files.refuseRename = nullptr;
    EXPECT_TRUE(canUndo(makeEngineState(), files));
}

// A journal that fails after its first line: the run asks once (いいえ the
// default) and on Yes goes on; the journal is then outdated, also after a
// restart, and the undo refuses it, naming how many renames it lacks.
TEST_F(Journal, CutShortIsRefusedByTheUndoWithTheCountNotRecorded) {
    const std::vector<std::string> paths{"C:\\data\\a.txt", "C:\\data\\b.txt", "C:\\data\\c.txt"};
    files.addFile(paths[1]);
    files.addFile(paths[2]);
    files.appendsLeft = 2;               // the header and the first line
    ui.answers = {answerYes, answerYes}; // the question, then going on without the journal
    run(selectionText(paths), ".log");
    for (const char* name : {"a.log", "b.log", "c.log"})
        EXPECT_TRUE(files.isFile(std::string("C:\\data\\") + name)) << name;
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes.front(),
              (Box{fakeLine(text::journalUnwritable), "", styleYesNo | styleDefaultNo}));

    const Box refusal{fakeLine(text::journalCutShort) + "\r\n" +
                          fakeLine(text::unrecordedCountLabel) + "2" + fakeLine(text::countUnit),
                      "", styleOk | styleWarningIcon};
    for (AppState* s : {&state, static_cast<AppState*>(nullptr)}) {
        AppState restarted = makeEngineState();
        AppState& now = s ? *s : restarted;
        EXPECT_TRUE(canUndo(now, files));
        ui.boxes.clear();
        runUndo(now, files, ui);
        EXPECT_EQ(ui.boxes, std::vector<Box>{refusal});
        EXPECT_TRUE(files.isFile("C:\\data\\a.log"));
    }
}

// The same on a full disk, where not even the mark can be written: the
// journal moved aside makes room for it, and the count is kept.
TEST_F(Journal, CutShortOnAFullDiskKeepsTheCountNotRecorded) {
    const std::vector<std::string> paths{"C:\\data\\a.txt", "C:\\data\\b.txt"};
    files.addFile(paths[1]);
    // The journal the run made stands on disk as a file (the fake keeps
    // appended files apart from its entries).
    files.refuseRename = [&](const std::string&, const std::string&) {
        if (!files.exists(journalFile) && !files.textOf(journalFile).empty())
            files.addFile(journalFile);
        return false;
    };
    files.appendsLeft = 2; // the header and the first line
    files.failWrites = true;
    files.refuseRemove = [&](const std::string& path) {
        if (path.compare(0, journalFile.size() + 1, journalFile + "~") == 0)
            files.failWrites = false; // room once the journal moved aside is gone
        return false;
    };
    ui.answers = {answerYes, answerYes};
    run(selectionText(paths), ".log");
    EXPECT_FALSE(files.exists(journalFile + "~1"));
    AppState restarted = makeEngineState();
    ASSERT_TRUE(canUndo(restarted, files));
    ui.boxes.clear();
    runUndo(restarted, files, ui);
    EXPECT_EQ(ui.boxes, (std::vector<Box>{{fakeLine(text::journalCutShort) + "\r\n" +
                                               fakeLine(text::unrecordedCountLabel) + "1" +
                                               fakeLine(text::countUnit),
                                           "", styleOk | styleWarningIcon}}));
}

// A file saved while the run's question is on the screen is recorded as it
// stands at its rename, however the run knew it before: the undo puts it
// back. A folder read before the question is read once more, not entry by
// entry.
struct SavedCase {
    const char* name;
    bool sameFolder;
    int files; // named in the field: one path, or a selection
};

void PrintTo(const SavedCase& c, std::ostream* os) {
    *os << c.name;
}

class SavedDuringTheQuestion : public Journal, public testing::WithParamInterface<SavedCase> {};

TEST_P(SavedDuringTheQuestion, IsPutBackByTheUndo) {
    const SavedCase& c = GetParam();
    std::vector<std::string> paths;
    for (int i = 0; i < c.files; ++i) {
        paths.push_back("C:\\data\\f" + std::to_string(i) + ".txt");
        files.addFile(paths.back());
    }
    std::vector<std::string> trace;
    ui.onAsk = [&] {
        files.edit(paths[0]);
        files.trace = &trace;
    };
    state.sameFolderAll = c.sameFolder;
    run(paths.size() == 1 ? paths[0] : selectionText(paths), ".log");
    ASSERT_TRUE(files.isFile("C:\\data\\f0.log"));
    files.trace = nullptr;
    if (c.sameFolder || c.files >= static_cast<int>(listedFrom)) {
        const auto probes = std::count_if(trace.begin(), trace.end(), [](const std::string& e) {
            return e.rfind("probe C:\\data\\f", 0) == 0;
        });
        EXPECT_EQ(probes, 0) << testing::PrintToString(trace);
    }
    ui.onAsk = nullptr;
    state.sameFolderAll = 0;
    runUndo(state, files, ui);
    EXPECT_TRUE(files.isFile(paths[0])) << report();
    EXPECT_TRUE(files.isFile(paths.back()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedDuringTheQuestion,
    testing::Values(SavedCase{"OneFile", false, 1}, SavedCase{"ASameFolderRun", true, 1},
                    SavedCase{"ASelectionReadFromOneListing", false, static_cast<int>(listedFrom)},
                    SavedCase{"ASelectionOfAFew", false, 3}));

// A close request during an undo: it stops after the entry under way, and
// what was not put back stays in the journal.
TEST_F(Undo, StopsOnACloseRequestAndKeepsTheRestInTheJournal) {
    files.keepSpellingOnCaseRename = true;
    int asked = 0;
    ui.closeWhen = [&] { return ++asked > 2; };
    undo();
    EXPECT_TRUE(files.isFolder("C:\\data\\photos"));
    EXPECT_EQ(files.storedName("C:\\data\\c.txt"), "C.TXT");
    EXPECT_TRUE(files.isFile("C:\\data\\b(2).log"));
    EXPECT_TRUE(files.isFile("C:\\data\\a.log"));
    EXPECT_EQ(files.textOf(journalFile), header + pair("C:\\data\\a.txt", "C:\\data\\a.log") +
                                             pair("C:\\data\\b.txt", "C:\\data\\b(2).log"));
    EXPECT_EQ(ui.boxes.back().text.substr(0, fakeLine(text::undoStopped).size()),
              fakeLine(text::undoStopped));
    EXPECT_EQ(ui.boxes.back().style, styleOk | styleWarningIcon);
}

TEST_F(Undo, ShowsItsProgressInTheStatusTitle) {
    files.keepSpellingOnCaseRename = true;
    undo();
    ASSERT_GE(ui.titles.size(), 2u);
    EXPECT_EQ(ui.titles.front(), blank + fakeLine(text::undoProgress));
    EXPECT_EQ(ui.titles.back(), blank + fakeLine(text::undoFinishedStatus));
}

} // namespace

namespace {

// The identity rule: what the undo does with the entry under the new name
// after what happened since the run, on a volume that keeps file indexes
// through renames or on one (FAT) that makes them from the directory slot.
struct IdentityCase {
    const char* name;
    bool fatVolume;
    std::string entry; // renamed by the run, to its name with `newExt`
    std::string newExt;
    std::function<void(FakeFileSystem&, const std::string& renamed)> since;
    std::string reason; // why it was left; empty when it went back
};

void PrintTo(const IdentityCase& c, std::ostream* os) {
    *os << c.name;
}

class IdentityRule : public Journal, public testing::WithParamInterface<IdentityCase> {};

TEST_P(IdentityRule, DecidesWhetherTheUndoPutsTheEntryBack) {
    const IdentityCase& c = GetParam();
    files.addFolder("C:\\data\\box");
    files.addFile("C:\\data\\a.jpg");
    if (c.fatVolume) files.moveSlotOnRename();
    run(c.entry, c.newExt);
    const std::string renamed = pathWithoutExtension(c.entry) + c.newExt;
    ASSERT_TRUE(files.isFile(renamed) || files.isFolder(renamed));
    c.since(files, renamed);
    ui.answers = {answerYes};
    runUndo(state, files, ui);
    const std::string text = report();
    if (c.reason.empty()) {
        EXPECT_TRUE(files.isFile(c.entry) || files.isFolder(c.entry)) << text;
        EXPECT_EQ(files.textOf(journalFile), header);
    } else {
        EXPECT_FALSE(files.isFile(c.entry) || files.isFolder(c.entry));
        EXPECT_TRUE(files.isFile(renamed) || files.isFolder(renamed));
        EXPECT_EQ(text, cross + pathName(renamed) + "\r\n" + blank + pathName(c.entry) + "\r\n" +
                            blank + c.reason + "\r\n\r\n");
    }
}

// What happens while the undo's question is on the screen counts as much as
// what happened before it: the entries are looked at again after the answer.
TEST_P(IdentityRule, DecidesAlsoForWhatHappensWhileTheQuestionIsAsked) {
    const IdentityCase& c = GetParam();
    files.addFolder("C:\\data\\box");
    files.addFile("C:\\data\\a.jpg");
    if (c.fatVolume) files.moveSlotOnRename();
    run(c.entry, c.newExt);
    const std::string renamed = pathWithoutExtension(c.entry) + c.newExt;
    ui.onAsk = [&] { c.since(files, renamed); };
    ui.answers = {answerYes};
    runUndo(state, files, ui);
    const std::string text = report();
    if (c.reason.empty()) {
        EXPECT_TRUE(files.isFile(c.entry) || files.isFolder(c.entry)) << text;
    } else {
        EXPECT_FALSE(files.isFile(c.entry) || files.isFolder(c.entry));
        EXPECT_TRUE(files.isFile(renamed) || files.isFolder(renamed));
        EXPECT_EQ(text, cross + pathName(renamed) + "\r\n" + blank + pathName(c.entry) + "\r\n" +
                            blank + c.reason + "\r\n\r\n");
    }
}

const auto nothing = [](FakeFileSystem&, const std::string&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, IdentityRule,
    testing::Values(
        IdentityCase{"Unchanged", false, "C:\\data\\a.txt", ".log", nothing, ""},
        // Deleted and another made under the name, given the freed inode:
        // the index agrees, the times do not.
        IdentityCase{"AnIndexReusedByANewFile", false, "C:\\data\\a.txt", ".log",
                     [](FakeFileSystem& f, const std::string& p) { f.replaceKeepingIndex(p); },
                     fakeLine(text::changedSinceRun)},
        IdentityCase{"AnotherFileUnderTheName", false, "C:\\data\\a.txt", ".log",
                     [](FakeFileSystem& f, const std::string& p) { f.replace(p); },
                     fakeLine(text::notTheRenamedEntry)},
        IdentityCase{"AFileEditedSince", false, "C:\\data\\a.txt", ".log",
                     [](FakeFileSystem& f, const std::string& p) { f.edit(p); },
                     fakeLine(text::changedSinceRun)},
        // On FAT the longer name moved the directory entry and its ID: the
        // times and the size decide, and they agree.
        IdentityCase{"AnIdChangedByALongerNameOnFat", true, "C:\\data\\a.jpg", ".jpeg-original",
                     nothing, ""},
        IdentityCase{"AnIndexReusedByANewFileOnFat", true, "C:\\data\\a.jpg", ".jpeg",
                     [](FakeFileSystem& f, const std::string& p) { f.replaceKeepingIndex(p); },
                     fakeLine(text::changedSinceRun)},
        IdentityCase{"AFileEditedSinceOnFat", true, "C:\\data\\a.jpg", ".jpeg",
                     [](FakeFileSystem& f, const std::string& p) { f.edit(p); },
                     fakeLine(text::changedSinceRun)},
        IdentityCase{"AFolder", false, "C:\\data\\box", ".old", nothing, ""},
        // A folder is known by its index: a file saved into it moves its
        // times (Wine on ext4 gives the last change as the creation time).
        IdentityCase{"AFolderWhoseTimesMovedWithItsContents", false, "C:\\data\\box", ".old",
                     [](FakeFileSystem& f, const std::string& p) { f.replaceKeepingIndex(p); }, ""},
        IdentityCase{"AnotherFolderUnderTheName", false, "C:\\data\\box", ".old",
                     [](FakeFileSystem& f, const std::string& p) { f.replace(p); },
                     fakeLine(text::notTheRenamedEntry)},
        IdentityCase{"AFolderWhoseTimesMovedOnFat", true, "C:\\data\\box", ".old",
                     [](FakeFileSystem& f, const std::string& p) { f.replaceKeepingIndex(p); },
                     fakeLine(text::notTheRenamedEntry)},
        IdentityCase{"AFolderOnFat", true, "C:\\data\\box", ".old-and-longer", nothing, ""}));

// Lines written before stamps, or before identities, were recorded: read as
// they are, the index deciding where the line has one.
struct OldLineCase {
    const char* name;
    bool identity;     // the line holds the identity
    bool indexChanged; // the entry under the new name has another index now
    bool fatVolume;
    bool otherVolume; // the line names another volume, with the same index
    bool back;
};

void PrintTo(const OldLineCase& c, std::ostream* os) {
    *os << c.name;
}

class OldJournalLine : public Journal, public testing::WithParamInterface<OldLineCase> {};

TEST_P(OldJournalLine, IsUndoneByWhatItHolds) {
    const OldLineCase& c = GetParam();
    files.addFile("C:\\data\\b.log");
    EntryId id;
    ASSERT_TRUE(files.identify("C:\\data\\b.log", id));
    char idText[32];
    const std::uint32_t volume = c.otherVolume ? id.volume ^ 1u : id.volume;
    std::snprintf(idText, sizeof idText, "\t%08X:%016llX", static_cast<unsigned>(volume),
                  static_cast<unsigned long long>(id.index));
    files.appended[journalFile] =
        header + "C:\\data\\b.txt\tC:\\data\\b.log" + (c.identity ? idText : "") + "\r\n";
    if (c.indexChanged) files.replace("C:\\data\\b.log");
    if (c.fatVolume) files.moveSlotOnRename();
    ui.answers = {answerYes};
    runUndo(state, files, ui);
    EXPECT_EQ(files.isFile("C:\\data\\b.txt"), c.back);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OldJournalLine,
    testing::Values(OldLineCase{"ThePairAlone", false, true, false, false, true},
                    OldLineCase{"WithTheSameIndex", true, false, false, false, true},
                    OldLineCase{"WithAnotherIndex", true, true, false, false, false},
                    // Without a stamp to decide instead, the index decides on FAT too.
                    OldLineCase{"WithAnotherIndexOnFat", true, true, true, false, false},
                    // The same index on another volume is another entry.
                    OldLineCase{"WithTheSameIndexOnAnotherVolume", true, false, false, true,
                                false}));

} // namespace

namespace {

// Whether there is anything to undo, told from the start of a long journal
// where the start tells, from the whole where it does not.
struct CanUndoCase {
    const char* name;
    int renames;        // journal lines of a rename at the start
    int cancelledAfter; // then this many renames each taken back by a failure line
    bool lastRename;    // and one rename more at the end
    bool undoable;
    bool readWhole;
};

void PrintTo(const CanUndoCase& c, std::ostream* os) {
    *os << c.name;
}

class CanUndo : public Journal, public testing::WithParamInterface<CanUndoCase> {};

TEST_P(CanUndo, ReadsOnlyWhatItNeeds) {
    const CanUndoCase& c = GetParam();
    std::string text = header;
    for (int i = 0; i < c.renames; ++i)
        text +=
            pair("C:\\d\\a" + std::to_string(i) + ".txt", "C:\\d\\a" + std::to_string(i) + ".log");
    for (int i = 0; i < c.cancelledAfter; ++i) {
        const std::string from = "C:\\d\\b" + std::to_string(i) + ".txt";
        const std::string to = "C:\\d\\b" + std::to_string(i) + ".log";
        text += pair(from, to) + cross + "\t" + pair(from, to);
    }
    if (c.lastRename) text += pair("C:\\d\\z.txt", "C:\\d\\z.log");
    files.appended[journalFile] = text;
    EXPECT_EQ(canUndo(state, files), c.undoable);
    EXPECT_EQ(files.readBytes == text.size(), c.readWhole) << files.readBytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanUndo,
    testing::Values(CanUndoCase{"ALongJournalByItsStart", 5000, 0, false, true, false},
                    CanUndoCase{"AShortJournalWhole", 1, 0, false, true, true},
                    CanUndoCase{"EveryRenameTakenBack", 0, 3000, false, false, true},
                    CanUndoCase{"OneRenameAfterManyTakenBack", 0, 3000, true, true, true}));

} // namespace
