#include "core/intake/field_paths.h"
#include "core/app/texts.h"
#include "core/engine/record/journal_file.h"
#include "core/engine/record/journal_text.h"
#include "core/engine/collect/selection.h"
#include "core/engine/collect/undo.h"

#include "tests/unit/engine_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace kaeru;
using namespace kaeru::testing_support;

namespace {

using Names = std::vector<std::string>;

// The arrow is two CP932 bytes held by an inline constant in engine_test.h. Its definition stands
// earlier in this translation unit, so it is initialized before this string is built from it.
const std::string to = " " + arrow + " ";

// ------------------------------------------------------ the text in the field

struct ParseCase {
    // Becomes the last part of the test's name, so it must be unique in its list and made of
    // characters googletest accepts in names, such as letters and digits.
    const char* name;
    std::string text;
    // The expected return value of parseSelection.
    bool selection;
    Names paths;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of the type
// it prints. With it, a failing case is shown by name instead of by a dump of the struct. The
// other case types below have their own for the same reason.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class SelectionText : public testing::TestWithParam<ParseCase> {};

TEST_P(SelectionText, TwoOrMoreQuotedPartsAreASelection) {
    const ParseCase& c = GetParam();
    // The seed proves two things: a refused text must leave the caller's list alone, and an
    // accepted one must replace the list rather than add to it.
    Names paths{"untouched"};
    EXPECT_EQ(parseSelection(c.text, paths), c.selection);
    EXPECT_EQ(paths, c.selection ? c.paths : Names{"untouched"});
}

// Empty parts are dropped before the parts are counted: "a" "" "b" leaves two and is a selection,
// while "" "C:\a.txt" leaves one and is not. Every part must be quoted, closed and set off by a
// blank or tab, or the whole text is refused; no part is accepted on its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionText,
    testing::Values(ParseCase{"TwoPaths",
                              "\"C:\\a\\x.txt\" \"C:\\b\\y.csv\"",
                              true,
                              {"C:\\a\\x.txt", "C:\\b\\y.csv"}},
                    ParseCase{"BlanksInsideAndAround",
                              "  \"C:\\my files\\x.txt\"   \"C:\\b\\y z.csv\"\t",
                              true,
                              {"C:\\my files\\x.txt", "C:\\b\\y z.csv"}},
                    ParseCase{"TabBetween", "\"a\"\t\"b\"", true, {"a", "b"}},
                    ParseCase{"EmptyPartsPassedOver", "\"a\" \"\" \"b\"", true, {"a", "b"}},
                    // 表 and ソ end in 0x5C; the quote after them still closes the part.
                    ParseCase{"TrailByteBackslash",
                              "\"C:\\" + hyo + "\" \"C:\\x\\" + so + "\"",
                              true,
                              {"C:\\" + hyo, "C:\\x\\" + so}},
                    ParseCase{"OneQuotedPartIsASinglePath", "\"C:\\a.txt\"", false, {}},
                    ParseCase{"OneWithAnEmptyPart", "\"\" \"C:\\a.txt\"", false, {}},
                    ParseCase{"Unquoted", "C:\\a.txt C:\\b.txt", false, {}},
                    ParseCase{"TextOutsideTheQuotes", "\"C:\\a.txt\" C:\\b.txt", false, {}},
                    ParseCase{"PartsNotSeparated", "\"a\"\"b\"", false, {}},
                    ParseCase{"UnclosedQuote", "\"a\" \"b", false, {}},
                    ParseCase{"Empty", "", false, {}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

struct FieldCase {
    const char* name;
    std::string text;
    Names paths;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class FieldPaths : public testing::TestWithParam<FieldCase> {};

// Where parseSelection says no, fieldPaths still yields a path: one quoted path loses its quotes
// and the blanks around them, and other text is kept as it stands. A quote at one end only is
// therefore part of the path, and only the empty text gives an empty list.
TEST_P(FieldPaths, WhatThePathFieldNames) {
    EXPECT_EQ(fieldPaths(GetParam().text), GetParam().paths);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldPaths,
    testing::Values(
        FieldCase{"ASelection", "\"C:\\a.txt\" \"C:\\b.txt\"", {"C:\\a.txt", "C:\\b.txt"}},
        // Explorer's 「パスとしてコピー」: one quoted path is that path.
        FieldCase{"OneQuotedPath", "\"Z:\\d\\my notes.txt\"", {"Z:\\d\\my notes.txt"}},
        FieldCase{"OneQuotedWithBlanksAround", " \"C:\\a.txt\"\t", {"C:\\a.txt"}},
        FieldCase{"OneQuotedEndingInATrailByte", "\"C:\\" + so + "\"", {"C:\\" + so}},
        FieldCase{"Unquoted", "C:\\my notes.txt", {"C:\\my notes.txt"}},
        FieldCase{"QuotesInside", "C:\\\"a\".txt", {"C:\\\"a\".txt"}},
        FieldCase{"AQuoteAtOneEndOnly", "\"C:\\a.txt", {"\"C:\\a.txt"}},
        FieldCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

struct PasteCase {
    const char* name;
    // The clipboard's text, with lines ended by CR LF or by LF alone.
    std::string pasted;
    // What the field should hold afterwards: quoted parts with one space between them for several
    // paths, the bare path for one.
    std::string field;
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.name;
}

class PastedLines : public testing::TestWithParam<PasteCase> {};

TEST_P(PastedLines, LinesOfPathsAreASelection) {
    EXPECT_EQ(pastedLinesText(GetParam().pasted), GetParam().field);
}

// Lines are trimmed and empty ones dropped before the paths are counted. In BareLinesAndEmptyOnes
// five line ends leave two paths, so both get quotes; in OneQuotedLineAmongEmptyOnes one path is
// left, so its quotes go. A line that is itself a selection adds each of its parts, which is how
// two lines give three paths in ASelectionOnALine.
INSTANTIATE_TEST_SUITE_P(
    Cases, PastedLines,
    testing::Values(
        // What Explorer's 「パスとしてコピー」 gives for two files.
        PasteCase{"QuotedLines", "\"C:\\d\\a b.txt\"\r\n\"C:\\d\\c.txt\"",
                  "\"C:\\d\\a b.txt\" \"C:\\d\\c.txt\""},
        PasteCase{"BareLinesAndEmptyOnes", "C:\\a.txt\n\n  C:\\b.txt \r\n\r\n",
                  "\"C:\\a.txt\" \"C:\\b.txt\""},
        PasteCase{"ASelectionOnALine", "\"C:\\a\" \"C:\\b\"\r\nC:\\c",
                  "\"C:\\a\" \"C:\\b\" \"C:\\c\""},
        PasteCase{"TrailBytesAtTheLineEnds", "C:\\" + hyo + "\r\nC:\\" + so,
                  "\"C:\\" + hyo + "\" \"C:\\" + so + "\""},
        // One path is one path, wherever its line stands.
        PasteCase{"OneLine", "C:\\a b.txt\r\n", "C:\\a b.txt"},
        PasteCase{"OneQuotedLineAmongEmptyOnes", "\r\n\"C:\\a b.txt\"\r\n\r\n", "C:\\a b.txt"},
        PasteCase{"OnlyLineEnds", "\r\n \n", ""}),
    [](const testing::TestParamInfo<PasteCase>& info) { return info.param.name; });

// selectionText and parseSelection must be inverses, since the run tests below hand over their
// paths as text. The middle path has a trail byte 0x5C before a real separator and another before
// the closing quote, the two places where reading byte by byte could go wrong.
TEST(SelectionText, TheFieldsTextReadsBackAsTheSamePaths) {
    const Names paths{"C:\\my files\\x.txt", "C:\\" + hyo + "\\" + so, "Z:\\b.csv"};
    const std::string text = selectionText(paths);
    EXPECT_EQ(text, "\"C:\\my files\\x.txt\" \"C:\\" + hyo + "\\" + so + "\" \"Z:\\b.csv\"");
    Names back;
    ASSERT_TRUE(parseSelection(text, back));
    EXPECT_EQ(back, paths);
}

// ----------------------------------------------------------------- the run

// Each line reads fakeLine(k), as in makeEngineState, and the lines of a
// selection's question and notice carry their placeholders.
AppState makeSelectionState() {
    // The two placeholders show which value lands where: %1 takes the number of entries and %2 the
    // bracketed extension, as in "picked 2 to ［.csv］".
    return makeEngineState(listRunLines({{text::selectionCount, "picked %1 to %2"}}));
}

class Selection : public EngineTest {
  protected:
    Selection() : EngineTest(makeSelectionState()) {}

    // Goes through the field's text rather than passing the list on, so each run also covers the
    // parsing of that text.
    void runOn(const Names& paths, const std::string& newExt) { run(selectionText(paths), newExt); }

    // The one question: `rows` (each "old → new" line ended by CR LF), then
    // the count and the question.
    std::string question(const std::string& count, const std::string& ext,
                         const std::string& rows) {
        // Since `rows` already ends in CR LF, the CR LF in front of "picked" makes an empty line.
        // The part after the rows is four lines long: empty, count, empty, question.
        return rows + "\r\npicked " + count + " to " + lb + ext + rb + "\r\n\r\n" +
               fakeLine(text::confirmChange);
    }
};

TEST_F(Selection, YesRenamesEveryEntryInPlaceWithOneReportAndNotice) {
    files.addFile("C:\\d\\a.txt");
    files.addFile("C:\\e\\b.txt");
    files.addFile("C:\\e\\b.csv"); // taken: b gets a numbered name
    ui.answers = {answerYes};
    runOn({"C:\\d\\a.txt", "C:\\e\\b.txt"}, ".csv");
    EXPECT_EQ(files.renames,
              (Names{"C:\\d\\a.txt > C:\\d\\a.csv", "C:\\e\\b.txt > C:\\e\\b(2).csv"}));
    // The question counts the numbered name b will get, and its row says so.
    EXPECT_EQ(ui.plans,
              (Names{"picked 2 to " + lb + ".csv" + rb + "\r\n" + fakeLine(text::numberedCount) +
                     "\r\n\r\n" + fakeLine(text::confirmChange)}));
    EXPECT_EQ(ui.lists.at(0),
              (std::vector<QuestionRow>{
                  {"a.txt", "a.csv", "C:\\d\\", "", Tick::ticked},
                  {"b.txt", "b(2).csv", "C:\\e\\", fakeLine(text::numberedState), Tick::ticked}}));
    EXPECT_EQ(ui.boxes, (std::vector<Box>{{"done\r\nr2 u0 f0\r\nreport", "", styleOk}}));
    const std::string written = report();
    EXPECT_NE(written.find("a.txt"), std::string::npos) << written;
    EXPECT_NE(written.find("b(2).csv"), std::string::npos) << written;
    EXPECT_EQ(ui.resets, Names{fakeLine(text::pathPrompt)});
    EXPECT_EQ(readJournal(engineContext(state, files, ui)).size(), 2u);
}

// Names the code page cannot hold, left out when the field was filled with
// this very selection, are counted in the question and the notice; once the
// field's text is another, they are not.
TEST_F(Selection, NamesLeftOutOfTheFieldAreCountedInTheQuestionAndTheNotice) {
    state = makeEngineState(listRunLines({{text::selectionCount, "picked %1 to %2"},
                                          {text::unhandledNamesSkipped, "skipped %1"},
                                          {text::unhandledNamesLeft, "left %1"}}));
    files.addFile("C:\\d\\a.txt");
    files.addFile("C:\\d\\b.txt");
    const std::string text = selectionText({"C:\\d\\a.txt", "C:\\d\\b.txt"});
    state.intake.leftOutNames = {text, 2};
    ui.answers = {answerYes};
    run(text, ".csv");
    ASSERT_EQ(ui.plans.size(), 1u);
    EXPECT_EQ(ui.plans[0], "picked 2 to " + lb + ".csv" + rb + "\r\nskipped 2\r\n\r\n" +
                               fakeLine(text::confirmChange));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "done\r\nr2 u0 f0\r\nleft 2\r\nreport");

    ui.boxes.clear();
    ui.plans.clear();
    ui.answers = {answerYes};
    run(selectionText({"C:\\d\\a.csv", "C:\\d\\b.csv"}), ".txt");
    ASSERT_EQ(ui.plans.size(), 1u);
    EXPECT_EQ(ui.plans[0].find("skipped"), std::string::npos) << ui.plans[0];
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text.find("left"), std::string::npos) << ui.boxes[0].text;
}

TEST_F(Selection, TheUndoPutsTheWholeSelectionBack) {
    files.addFile("C:\\d\\a.txt");
    // A folder takes part like a file; with no extension to replace, photos becomes photos.old.
    files.addFolder("C:\\e\\photos");
    ui.answers = {answerYes};
    runOn({"C:\\d\\a.txt", "C:\\e\\photos"}, ".old");
    // Stops here if the run did not rename the folder, as the undo would then have nothing to
    // prove.
    ASSERT_TRUE(files.isFolder("C:\\e\\photos.old"));
    ui.answers = {answerYes};
    runUndo(state, files, ui);
    EXPECT_TRUE(files.isFile("C:\\d\\a.txt"));
    EXPECT_TRUE(files.isFolder("C:\\e\\photos"));
    EXPECT_FALSE(files.isFile("C:\\d\\a.old"));
}

// Names taken earlier in the run count as taken.
TEST_F(Selection, TwoEntriesOfOneFolderMeetingOnOneNewName) {
    files.addFile("C:\\d\\a.txt");
    files.addFile("C:\\d\\a.log");
    ui.answers = {answerYes};
    runOn({"C:\\d\\a.txt", "C:\\d\\a.log"}, ".csv");
    // a.csv is free when the run starts, so the second name must be worked out against the first
    // entry's new name: a.log becomes a(2).csv.
    EXPECT_EQ(files.renames,
              (Names{"C:\\d\\a.txt > C:\\d\\a.csv", "C:\\d\\a.log > C:\\d\\a(2).csv"}));
}

// An unticked entry stays as it is, and the run gives its neighbour the name
// it freed; the notice counts it among those left unchanged.
TEST_F(Selection, TheRunFollowsTheTickedPlan) {
    files.addFile("C:\\d\\a.txt");
    files.addFile("C:\\d\\a.csv");
    ui.untick = {0};
    runOn({"C:\\d\\a.txt", "C:\\d\\a.csv"}, ".log");
    ASSERT_EQ(ui.lists.size(), 2u); // as asked, and after the untick
    EXPECT_EQ(ui.lists[0][1].newName, "a(2).log");
    EXPECT_EQ(ui.lists[1][1].newName, "a.log");
    EXPECT_EQ(ui.plans[1], "picked 1 to " + lb + ".log" + rb + "\r\n" +
                               fakeLine(text::untickedCount) + "\r\n\r\n" +
                               fakeLine(text::confirmChange));
    EXPECT_EQ(files.renames, (Names{"C:\\d\\a.csv > C:\\d\\a.log"}));
    EXPECT_TRUE(files.isFile("C:\\d\\a.txt"));
    EXPECT_EQ(ui.boxes, (std::vector<Box>{{"done\r\nr1 u1 f0\r\nreport", "", styleOk}}));
}

// An entry that already carries the new extension is a row too, with its
// reason, and the question counts it.
TEST_F(Selection, AnEntryLeftAsItIsIsARowOfTheQuestion) {
    files.addFile("C:\\d\\x.bak");
    files.addFile("C:\\d\\y.CSV");
    ui.answers = {answerNo};
    runOn({"C:\\d\\x.bak", "C:\\d\\y.CSV"}, ".bak");
    ASSERT_EQ(ui.plans.size(), 1u);
    EXPECT_EQ(ui.plans[0], "picked 1 to " + lb + ".bak" + rb + "\r\n" +
                               fakeLine(text::hasNewExtCount) + "\r\n\r\n" +
                               fakeLine(text::confirmChange));
    EXPECT_EQ(ui.lists[0],
              (std::vector<QuestionRow>{
                  {"y.CSV", "y.bak", "C:\\d\\", "", Tick::ticked},
                  {"x.bak", "x.bak", "C:\\d\\", fakeLine(text::hasNewExtState), Tick::none}}));
}

TEST_F(Selection, TheQuestionCountsAndListsEveryEntry) {
    Names paths;
    for (int i = 1; i <= 7; ++i) {
        paths.push_back("C:\\d\\" + std::to_string(i) + ".txt");
        files.addFile(paths.back());
    }
    ui.answers = {answerNo};
    runOn(paths, ".md");
    ASSERT_EQ(ui.plans.size(), 1u);
    EXPECT_EQ(ui.plans[0],
              "picked 7 to " + lb + ".md" + rb + "\r\n\r\n" + fakeLine(text::confirmChange));
    ASSERT_EQ(ui.lists[0].size(), 7u);
    EXPECT_EQ(ui.lists[0][6], (QuestionRow{"7.txt", "7.md", "C:\\d\\", "", Tick::ticked}));
    EXPECT_EQ(ui.boxes, (std::vector<Box>{{fakeLine(text::changeCancelled), "", styleOk}}));
    EXPECT_TRUE(files.renames.empty());
    EXPECT_TRUE(files.written.empty());
    EXPECT_TRUE(ui.resets.empty()); // the fields keep the request
}

// Refusals before any question: nothing is renamed, nothing written, and the
// one box says why.
struct RefusalCase {
    const char* name;
    Names paths;
    std::string newExt;
    // Sets state.sameFolderAll to 1 or 0 before the run.
    bool sameFolder;
    std::string text; // the one box's
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

// Selection already derives from testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class SelectionRefused : public Selection, public testing::WithParamInterface<RefusalCase> {};

TEST_P(SelectionRefused, NothingChanges) {
    const RefusalCase& c = GetParam();
    files.addFile("C:\\d\\a.txt");
    files.addFile("C:\\d\\b.txt");
    files.addFolder("C:\\d\\sub");
    // In this state the journal's name is the recognisable line itself. Adding the file makes the
    // journal an existing entry, so its case is not about a missing one.
    files.addFile("C:\\k\\" + fakeLine(text::journalFileName));
    state.sameFolderAll = c.sameFolder ? 1 : 0;
    runOn(c.paths, c.newExt);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, c.text);
    EXPECT_TRUE(files.renames.empty());
    EXPECT_TRUE(files.written.empty());
    EXPECT_TRUE(files.appended.empty());
    EXPECT_TRUE(ui.resets.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionRefused,
    testing::Values(RefusalCase{"AMissingEntryIsNamed",
                                {"C:\\d\\a.txt", "C:\\d\\gone.txt", "C:\\d\\b.txt"},
                                ".csv",
                                false,
                                fakeLine(text::selectionMissing) + "\r\n\r\nC:\\d\\gone.txt"},
                    RefusalCase{"EveryMissingEntryIsNamed",
                                {"C:\\x.txt", "C:\\d\\a.txt", "y.txt"},
                                ".csv",
                                false,
                                fakeLine(text::selectionMissing) + "\r\n\r\nC:\\x.txt\r\ny.txt"},
                    // A separator at the end names no entry, as for a single path.
                    RefusalCase{"AFolderWithATrailingSeparator",
                                {"C:\\d\\a.txt", "C:\\d\\sub\\"},
                                ".old",
                                false,
                                fakeLine(text::selectionMissing) + "\r\n\r\nC:\\d\\sub\\"},
                    RefusalCase{"ADriveRoot",
                                {"C:\\d\\a.txt", "C:\\"},
                                ".old",
                                false,
                                fakeLine(text::selectionMissing) + "\r\n\r\nC:\\"},
                    RefusalCase{"TheSameFolderBox",
                                {"C:\\d\\a.txt", "C:\\d\\b.txt"},
                                ".csv",
                                true,
                                fakeLine(text::selectionWithSameFolder)},
                    RefusalCase{"TheJournal",
                                {"C:\\d\\a.txt", "C:\\k\\" + fakeLine(text::journalFileName)},
                                ".csv",
                                false,
                                fakeLine(text::ownFileRefused)},
                    RefusalCase{"EveryEntryAlreadyCarriesIt",
                                {"C:\\d\\a.txt", "C:\\d\\b.txt"},
                                ".txt",
                                false,
                                fakeLine(text::sameExtension) + "\r\n" + lb + ".txt" + rb}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(Selection, AForbiddenCharacterIsToldOnceBeforeTheEntriesAreLookedAt) {
    // Neither file exists, so looking at the entries first would give a box about missing ones.
    // The box must name the forbidden character in brackets instead, and there must be one box,
    // not one for each path.
    runOn({"C:\\gone\\a.txt", "C:\\gone\\b.txt"}, ".c*v");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].text.find(lb + "*" + rb), std::string::npos) << ui.boxes[0].text;
    EXPECT_TRUE(files.renames.empty());
}

// The missing dot is said in the one question, whose names show what the
// entries become.
TEST_F(Selection, TheNoDotIsSaidInTheOneQuestion) {
    files.addFile("C:\\d\\a.txt");
    files.addFile("C:\\d\\b.txt");
    ui.answers = {answerYes};
    runOn({"C:\\d\\a.txt", "C:\\d\\b.txt"}, "csv");
    ASSERT_EQ(ui.plans.size(), 1u);
    EXPECT_EQ(ui.plans[0], "picked 2 to " + lb + "csv" + rb + "\r\n" +
                               fakeLine(text::noLeadingDot) + "\r\n\r\n" +
                               fakeLine(text::confirmChange));
    EXPECT_EQ(ui.lists[0].at(0).newName, "acsv");
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(files.renames, (Names{"C:\\d\\a.txt > C:\\d\\acsv", "C:\\d\\b.txt > C:\\d\\bcsv"}));
}

// A selection of many entries of one folder reads that folder once, as a
// same-folder run does, rather than asking the file system name by name: a
// name spelled in another letter case is still renamed under its stored
// spelling, a taken target still gives a numbered name, and an entry that
// already carries the new extension is still counted unchanged.
TEST_F(Selection, ManyEntriesOfOneFolderAreReadFromOneListing) {
    Names paths;
    Names renames;
    for (std::size_t i = 0; i < listedFrom + 8; ++i) {
        const std::string stem = "C:\\data\\f" + std::to_string(i);
        files.addFile(stem + ".txt");
        paths.push_back(i == 1 ? "C:\\data\\F1.TXT" : stem + ".txt");
        renames.push_back(stem + ".txt > " + stem + (i == 0 ? "(2)" : "") + ".csv");
    }
    files.addFile("C:\\data\\f0.csv");
    files.addFile("C:\\data\\g.csv");
    paths.push_back("C:\\data\\g.csv");
    std::vector<std::string> trace;
    files.trace = &trace;
    // Up to the question, the entries cost no probe of their own but the one
    // typed in another letter case.
    std::vector<std::string> beforeQuestion;
    ui.onAsk = [&] { beforeQuestion = trace; };
    ui.answers = {answerYes};
    runOn(paths, ".csv");
    EXPECT_EQ(files.renames, renames);
    // Once for the question, once more after it for the journal lines.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "list C:\\data\\"), 2);
    const auto probes =
        std::count_if(beforeQuestion.begin(), beforeQuestion.end(),
                      [](const std::string& e) { return e.rfind("probe C:\\data\\", 0) == 0; });
    EXPECT_LE(probes, 2) << testing::PrintToString(beforeQuestion);
    EXPECT_NE(ui.boxes.back().text.find("r" + std::to_string(listedFrom + 8) + " u1"),
              std::string::npos)
        << ui.boxes.back().text;
}

// One entry named twice, through another spelling of its folder or the same
// text, is renamed once; an entry already carrying the new extension counts
// as unchanged.
TEST_F(Selection, OneEntryNamedTwiceIsTakenOnceAndUnchangedOnesAreCounted) {
    files.addFile("C:\\real\\a.txt");
    files.addFile("C:\\real\\b.csv");
    files.addFolder("C:\\real\\pics");
    files.addAlias("C:\\link", "C:\\real");
    const Names paths{"C:\\real\\a.txt", "C:\\link\\A.TXT", "c:\\real\\a.txt", "C:\\real\\b.csv",
                      "C:\\link\\pics"};
    const SelectionList list = collectSelection(engineContext(state, files, ui), paths, ".csv");
    EXPECT_EQ(list.toChange, (Names{"C:\\real\\a.txt", "C:\\link\\pics"}));
    EXPECT_EQ(list.unchanged.size(), 1u);
    EXPECT_TRUE(list.missing.empty());
    EXPECT_FALSE(list.ownFile);

    ui.answers = {answerYes};
    runOn(paths, ".csv");
    EXPECT_EQ(files.renames,
              (Names{"C:\\real\\a.txt > C:\\real\\a.csv", "C:\\link\\pics > C:\\link\\pics.csv"}));
    EXPECT_EQ(ui.boxes.back().text, "done\r\nr2 u1 f0\r\nreport");
}

// A folder and an entry inside it: the inner one goes first, while its path
// still holds, and the current folder leaves both.
TEST_F(Selection, AFolderAndAnEntryInsideIt) {
    files.addFolder("C:\\d\\sub");
    files.addFile("C:\\d\\sub\\x.txt");
    // The fake refuses to rename the current folder or a folder around it, so the second rename
    // works only if the run has moved out of sub first. A refused rename would be recorded with "
    // failed" at its end.
    files.currentFolder = "C:\\d\\sub";
    ui.answers = {answerYes};
    // The folder is given first on purpose: the expected order is the reverse, so it must come
    // from the run and not from the selection.
    runOn({"C:\\d\\sub", "C:\\d\\sub\\x.txt"}, ".old");
    EXPECT_EQ(files.renames,
              (Names{"C:\\d\\sub\\x.txt > C:\\d\\sub\\x.old", "C:\\d\\sub > C:\\d\\sub.old"}));
    // Renaming sub carries along what lies below it, so the file ends up with both changes in its
    // path.
    EXPECT_TRUE(files.isFile("C:\\d\\sub.old\\x.old"));
}

TEST_F(Selection, ACloseRequestStopsAfterTheEntryUnderWay) {
    files.addFile("C:\\d\\a.txt");
    files.addFile("C:\\d\\b.txt");
    files.addFile("C:\\d\\c.txt");
    ui.answers = {answerYes};
    // Asks to close as soon as one rename is on record, so the request arrives in the middle of
    // the run.
    ui.closeWhen = [this] { return files.renames.size() == 1; };
    runOn({"C:\\d\\a.txt", "C:\\d\\b.txt", "C:\\d\\c.txt"}, ".md");
    EXPECT_EQ(files.renames, Names{"C:\\d\\a.txt > C:\\d\\a.md"});
    // The notice opens with the stopped wording, and its counts cover the one entry handled; b.txt
    // and c.txt, never reached, count neither as unchanged nor as failed.
    EXPECT_EQ(ui.boxes.back().text, "stopped\r\nr1 u0 f0\r\nreport");
}

} // namespace
