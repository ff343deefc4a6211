/*
 * Checks how a batch of renames is planned, how the plan is put to the user as a question, and how
 * it changes when entries are unticked. A case puts files in a FakeFileSystem, reads them through
 * a ListedNames and gives both to planRenames, which picks each target in the order of the entries
 * and numbers those whose name is taken. PlanList makes the plan again from the ticks, while
 * planQuestion and planSummary turn a plan or its counts into text. The last tests look at
 * ListedNames itself, which planning must leave unchanged and which must keep two names apart that
 * differ in letter case alone.
 */
#include "core/engine/plan/plan.h"
#include "core/engine/question/plan_list.h"
#include "core/engine/question/plan_question.h"
#include "core/app/texts.h"
#include "core/engine/rename/rename_road.h"
#include "core/engine/rename/taken_names.h"
#include "core/session/engine_session.h"
#include "tests/unit/fake_ui.h"

#include "tests/unit/engine_state.h"
#include "tests/unit/fake_file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace kaeru;
using namespace kaeru::testing_support;

namespace {

using Names = std::vector<std::string>;

// One row of the table. An entry of sources ends up in either targets or unnamed, so targets can
// be shorter than sources: ".txt" and "a.txt" with an empty new extension give the one target "a"
// and the one unnamed entry ".txt".
struct PlanCase {
    const char* what;
    Names present; // files on disk, names in C:\d unless a full path
    Names sources; // the entries planned, in order
    std::string newExt;
    Names targets;          // what the planned renames give, in order
    Names unnamed;          // the entries no name can be given
    // Read just for unnamed entries, so a case without them can leave it at 0.
    std::size_t reason = 0; // why, for all of them
};

// A backslash anywhere marks the name as a full path, which is kept as it is; "a.txt" becomes
// "C:\d\a.txt".
std::string full(const std::string& name) {
    return name.find('\\') == std::string::npos ? "C:\\d\\" + name : name;
}

class PlanTable : public ::testing::TestWithParam<PlanCase> {};

// The expected names go through full() as well, so they are compared as whole paths and a target
// in the wrong folder fails too. The vectors are compared in order, because the order decides who
// gets the plain name and who gets a number.
TEST_P(PlanTable, GivesEachEntryTheNameItWillGet) {
    const PlanCase& c = GetParam();
    FakeFileSystem files;
    files.addFolder("C:\\k");
    files.addFolder("C:\\d");
    for (const std::string& name : c.present)
        files.addFile(full(name));
    AppState state = makeEngineState();
    FakeUi ui;
    const EngineContext cx = engineContext(state, files, ui);
    Names sources;
    for (const std::string& s : c.sources)
        sources.push_back(full(s));

    // The plan asks these names whether a target is taken, so they must be made after the files of
    // the case are in place.
    ListedNames names(cx);
    const Plan plan = planRenames(files, names, sources, c.newExt);

    Names targets;
    for (std::size_t i = 0; i < plan.size(); ++i)
        targets.push_back(plan.target(i));
    Names expected;
    for (const std::string& t : c.targets)
        expected.push_back(full(t));
    EXPECT_EQ(targets, expected);
    // The entries without a name come with their source path and a reason. Comparing the whole
    // list also catches an entry that is left unnamed when none should be.
    Names unnamed;
    for (const UnnamedEntry& u : plan.unnamed) {
        unnamed.push_back(u.source);
        EXPECT_EQ(u.reason, c.reason) << u.source;
    }
    Names expectedUnnamed;
    for (const std::string& u : c.unnamed)
        expectedUnnamed.push_back(full(u));
    EXPECT_EQ(unnamed, expectedUnnamed);
    // The fake notes the renames asked of it; the list stays empty only if planning works on the
    // names alone.
    EXPECT_TRUE(files.renames.empty()) << "a plan renames nothing";
}

// With ".txt" this is 244 units and fits; with a dot and twenty letters it is 240 + 21 = 261 and
// does not.
const std::string longStem(240, 'x');
// The plain target, 250 + 3 = 253 units, is taken in its case, and "(2)" makes it 256, the length
// that OneUnitPastTheLongestName refuses. So a name can be too long only because of its number.
const std::string fullStem(250, 'x'); // with ".lo" the longest name that fits

// n cameras: 2n code units, as Windows counts a name's length, and 4n bytes.
std::string cameras(std::size_t n) {
    // For n = 124 this is 248 code units but 496 bytes, so a limit counted in bytes would refuse
    // the target that TheLongestNameInUnits expects: 248 + 7 = 255 units.
    std::string text;
    for (std::size_t i = 0; i < n; ++i)
        text += "📷";
    return text;
}
// In C:\, with a name of 254 units: one unit short of the longest name.
const std::string cameraPath = "C:\\" + cameras(124) + "ab.txt";
// Written as bytes, the letter and its mark stay two code points even if an editor normalises the
// source. A hex digit straight after \x81 in the same literal would be read as part of the escape,
// so what follows is joined with +.
const std::string eAcute = "e\xCC\x81"; // e and a combining acute

// Numbers start at 2 and go up to the first free name: with a.log, a(2).log and A(3).LOG present,
// a.txt gets a(4).log, since letter case does not make a name free. A target given to an earlier
// entry counts as taken, so a.txt, a.csv and a get a.log, a(2).log and a(3).log. In
// OwnNamesAreNeverGiven the report's file name is cut after three characters into stem and
// extension; the plain target would be that very name, which is not on disk and is still refused,
// hence the "(2)".
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanTable,
    ::testing::Values(
        PlanCase{"FreeTarget", {"a.txt"}, {"a.txt"}, ".log", {"a.log"}, {}},
        PlanCase{"TakenTargetIsNumbered", {"a.txt", "a.log"}, {"a.txt"}, ".log", {"a(2).log"}, {}},
        PlanCase{"TakenNumbersAreSkipped",
                 {"a.txt", "a.log", "a(2).log", "A(3).LOG"},
                 {"a.txt"},
                 ".log",
                 {"a(4).log"},
                 {}},
        PlanCase{"EarlierEntriesOfThePlanTakeTheirNames",
                 {"a.txt", "a.csv", "a"},
                 {"a.txt", "a.csv", "a"},
                 ".log",
                 {"a.log", "a(2).log", "a(3).log"},
                 {}},
        // b.log leaves its name before b.txt asks for it.
        PlanCase{"NamesLeftByEarlierEntriesAreFree",
                 {"b.log", "b.txt"},
                 {"b.log", "b.txt"},
                 "",
                 {"b", "b(2)"},
                 {}},
        PlanCase{"LetterCaseAloneRenamesInPlace", {"A.TXT"}, {"A.TXT"}, ".txt", {"A.txt"}, {}},
        PlanCase{"OtherFoldersDoNotCollide",
                 {"C:\\e\\a.log", "a.txt", "C:\\e\\a.txt"},
                 {"a.txt", "C:\\e\\a.txt"},
                 ".log",
                 {"a.log", "C:\\e\\a(2).log"},
                 {}},
        PlanCase{"OwnNamesAreNeverGiven",
                 {"C:\\k\\" + fakeLine(text::reportFileName).substr(0, 3) + ".csv"},
                 {"C:\\k\\" + fakeLine(text::reportFileName).substr(0, 3) + ".csv"},
                 fakeLine(text::reportFileName).substr(3),
                 {"C:\\k\\" + fakeLine(text::reportFileName).substr(0, 3) + "(2)" +
                  fakeLine(text::reportFileName).substr(3)},
                 {}},
        PlanCase{"EmptyNameIsUnnamed",
                 {".txt", "a.txt"},
                 {".txt", "a.txt"},
                 "",
                 {"a"},
                 {".txt"},
                 text::emptyName},
        PlanCase{"TooLongIsUnnamed",
                 {longStem + ".txt"},
                 {longStem + ".txt"},
                 "." + std::string(20, 'y'),
                 {},
                 {longStem + ".txt"},
                 text::pathTooLong},
        PlanCase{"NumberedTooLongIsUnnamed",
                 {fullStem + ".txt", fullStem + ".lo"},
                 {fullStem + ".txt"},
                 ".lo",
                 {},
                 {fullStem + ".txt"},
                 text::pathTooLong},
        // The limits count UTF-16 code units: a camera is two of them.
        PlanCase{"TheLongestNameInUnits",
                 {cameraPath},
                 {cameraPath},
                 ".logs",
                 {"C:\\" + cameras(124) + "ab.logs"},
                 {}},
        PlanCase{"OneUnitPastTheLongestName",
                 {cameraPath},
                 {cameraPath},
                 ".logsx",
                 {},
                 {cameraPath},
                 text::pathTooLong},
        PlanCase{"NumberedPastTheLongestNameInUnits",
                 {cameraPath, "C:\\" + cameras(124) + "ab.log"},
                 {cameraPath},
                 ".log",
                 {},
                 {cameraPath},
                 text::pathTooLong},
        PlanCase{"CameraNumbered",
                 {"📷.jpeg", "📷.jpg", "📷(2).JPG"},
                 {"📷.jpeg"},
                 ".jpg",
                 {"📷(3).jpg"},
                 {}},
        // No normalisation: é and e with a combining acute are two names.
        PlanCase{"CombiningMarkIsNotThePrecomposedLetter",
                 {eAcute + ".txt", "é.log", "É(2).log"},
                 {eAcute + ".txt"},
                 ".log",
                 {eAcute + ".log"},
                 {}},
        // The number goes after the mark, which stays with its letter.
        PlanCase{"CombiningMarkNumbered",
                 {eAcute + ".txt", eAcute + ".log"},
                 {eAcute + ".txt"},
                 ".log",
                 {eAcute + "(2).log"},
                 {}},
        PlanCase{"LettersBeyondAsciiFoldAsWindowsFoldsThem",
                 {"é.txt", "É.LOG", "ω.txt", "Ω.log", "ｋ.txt", "Ｋ.log", "Ｋ(2).log"},
                 {"é.txt", "ω.txt", "ｋ.txt"},
                 ".log",
                 {"é(2).log", "ω(2).log", "ｋ(3).log"},
                 {}},
        PlanCase{"LetterCaseBeyondAsciiAloneRenamesInPlace",
                 {"ÉTÉ.TXT"},
                 {"ÉTÉ.TXT"},
                 ".txt",
                 {"ÉTÉ.txt"},
                 {}}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return info.param.what; });

} // namespace

namespace {

const std::string to = " → ";
// The texts in summaryState have no brackets, so the ones expected around an extension must come
// from the code that fills in the placeholders.
const std::string lb = "［", rb = "］";
const std::string ask = fakeLine(text::confirmChange);

// Replaces the lines under test with short ones that each begin differently, so a wrongly chosen
// line shows in the failure. %1 takes the count; the single and same-folder lines take the old
// extension as %2 and the new one as %3, while the selection line has only the new one, as %2.
// Lines not given here, such as confirmChange, are expected as fakeLine gives them.
AppState summaryState() {
    return makeEngineState({{text::singleCount, "single %1 %2 %3"},
                            {text::selectionCount, "selected %1 %2"},
                            {text::sameFolderCount, "folder %1 %2 %3"},
                            {text::removeSingle, "remove %1"},
                            {text::removeSelection, "remove selected %1"},
                            {text::removeSameFolder, "remove folder %1"},
                            {text::unhandledNamesSkipped, "left %1"},
                            {text::numberedCount, "numbered %1"},
                            {text::hasNewExtCount, "has it %1"},
                            {text::untickedCount, "unticked %1"}});
}

// One entry: named in the text, as it is and as it will be.
TEST(PlanQuestion, OneEntryIsNamedWithTheCountAndTheQuestion) {
    const AppState state = summaryState();
    // The plan is written out by hand, so no file system is needed. The 2 is the number of its one
    // entry and goes between stem and extension: "a" + "(2)" + ".log".
    const Plan plan{{"C:\\d\\a.txt"}, ".log", {2}, {}};
    EXPECT_EQ(planQuestion(state.texts, plan, RequestShape::single, ".txt", ".log", 0),
              "a.txt" + to + "a(2).log\r\n\r\nsingle 1 " + lb + ".txt" + rb + " " + lb + ".log" +
                  rb + "\r\n\r\n" + ask);
    // An extension without a dot is joined on as typed, giving "a(2)log", and the text gains a
    // line that says so, below the count and before the empty line.
    const Plan noDot{{"C:\\d\\a.txt"}, "log", {2}, {}};
    EXPECT_EQ(planQuestion(state.texts, noDot, RequestShape::single, ".txt", "log", 0),
              "a.txt" + to + "a(2)log\r\n\r\nsingle 1 " + lb + ".txt" + rb + " " + lb + "log" + rb +
                  "\r\n" + fakeLine(text::noLeadingDot) + "\r\n\r\n" + ask);
}

struct SummaryCase {
    const char* what;
    RequestShape shape;
    std::string newExt;
    // Handed over beside the counts, not inside them; 2 adds the line "left 2" and 0 adds none.
    std::size_t unhandled;
    // Filled by position, so the order of the fields matters: {3, 1, 2, 4} means 3 to change, 1
    // numbered, 2 that have the new extension already and 4 unticked.
    PlanCounts counts;
    std::string text;
};

class SummaryTable : public ::testing::TestWithParam<SummaryCase> {};

// The text above a list names no entry: the count, then each count of
// what is unusual that is not zero, then the question.
TEST_P(SummaryTable, CountsWhatTheListShows) {
    const SummaryCase& c = GetParam();
    // The old extension is ".txt" throughout, yet it shows only in the same-folder cases, as the
    // selection's line has no place for it.
    EXPECT_EQ(planSummary(summaryState().texts, c.counts, c.shape, ".txt", c.newExt, c.unhandled),
              c.text);
}

// EveryCount fixes the order of the extra lines: numbered, has it, unticked. NoDotSaysSo puts the
// notice about the dot after them. An empty new extension picks the line that speaks of removing,
// which names no extension for a selection. With nothing ticked the count is still written, as
// "selected 0", and the question still follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryTable,
    ::testing::Values(
        SummaryCase{"Selection",
                    RequestShape::selection,
                    ".log",
                    0,
                    {3, 0, 0, 0},
                    "selected 3 " + lb + ".log" + rb + "\r\n\r\n" + ask},
        SummaryCase{"EveryCount",
                    RequestShape::selection,
                    ".log",
                    0,
                    {3, 1, 2, 4},
                    "selected 3 " + lb + ".log" + rb +
                        "\r\nnumbered 1\r\nhas it 2\r\nunticked 4\r\n\r\n" + ask},
        SummaryCase{"SameFolderWithNamesLeftOut",
                    RequestShape::sameFolder,
                    ".log",
                    2,
                    {3, 0, 0, 0},
                    "folder 3 " + lb + ".txt" + rb + " " + lb + ".log" + rb + "\r\nleft 2\r\n\r\n" +
                        ask},
        SummaryCase{"EmptyFieldRemoves",
                    RequestShape::selection,
                    "",
                    0,
                    {3, 0, 0, 1},
                    "remove selected 3\r\nunticked 1\r\n\r\n" + ask},
        SummaryCase{"NoDotSaysSo",
                    RequestShape::sameFolder,
                    "log",
                    0,
                    {2, 2, 0, 0},
                    "folder 2 " + lb + ".txt" + rb + " " + lb + "log" + rb + "\r\nnumbered 2\r\n" +
                        fakeLine(text::noLeadingDot) + "\r\n\r\n" + ask},
        SummaryCase{"NothingTicked",
                    RequestShape::selection,
                    ".log",
                    0,
                    {0, 0, 0, 2},
                    "selected 0 " + lb + ".log" + rb + "\r\nunticked 2\r\n\r\n" + ask}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return info.param.what; });

// The plan made again without the unticked entries: each row's new name and
// state, and the counts, follow.
struct ReplanCase {
    const char* what;
    Names present; // files in C:\d
    Names sources; // the entries to change, in the order of the run
    std::string newExt;
    // Indexes into sources, which are also the row numbers in the list: {1} unticks the second
    // entry.
    std::vector<std::size_t> unticked;
    Names newNames; // of every row, in order
    // The state's text number is held as decimal digits, so that one list of strings can hold both
    // "" and a state; the test turns it back with std::stoul.
    Names states;   // of every row: "" for a plain rename, else the state's line
    std::size_t numbered;
};

class ReplanTable : public ::testing::TestWithParam<ReplanCase> {};

// Unticks the rows of the case, checks rows, counts and plan, then ticks them again and expects
// the first plan back. Rows never move or vanish: an unticked one stays in its place and shows its
// present name as its new one.
TEST_P(ReplanTable, TheNumberedNamesFollowTheTicks) {
    const ReplanCase& c = GetParam();
    FakeFileSystem files;
    files.addFolder("C:\\k");
    files.addFolder("C:\\d");
    for (const std::string& name : c.present)
        files.addFile(full(name));
    // Has the new extension of the cases already, so it is no source. It stands for an entry that
    // is listed but was left out from the start, and its stem clashes with none of the others.
    files.addFile(full("kept.log"));
    AppState state = makeEngineState();
    FakeUi ui;
    const EngineContext cx = engineContext(state, files, ui);
    Names sources;
    for (const std::string& s : c.sources)
        sources.push_back(full(s));
    ListedNames names(cx);
    // The list gets the first plan, then the entries left out with the text for their state. The
    // last argument makes a text from the counts; it is empty here because no check reads it.
    PlanList list(cx, names, planRenames(files, names, sources, c.newExt),
                  {{full("kept.log"), text::hasNewExtState}},
                  [](const PlanCounts&) { return std::string(); });
    list.setTicks(c.unticked, false);

    // An assertion that stops the test, since the loop below asks for rows by number. The one
    // extra row is kept.log, after the sources.
    ASSERT_EQ(list.size(), c.sources.size() + 1);
    Names newNames, states;
    for (std::size_t i = 0; i < c.sources.size(); ++i) {
        const QuestionRow row = list.row(i);
        newNames.push_back(row.newName);
        states.push_back(row.state);
        const bool unticked =
            std::find(c.unticked.begin(), c.unticked.end(), i) != c.unticked.end();
        EXPECT_EQ(row.tick, unticked ? Tick::unticked : Tick::ticked) << i;
    }
    EXPECT_EQ(newNames, c.newNames);
    Names expectedStates;
    // The empty state must be passed by, because std::stoul throws on an empty string.
    for (const std::string& s : c.states)
        expectedStates.push_back(s.empty() ? s : fakeLine(std::stoul(s)));
    EXPECT_EQ(states, expectedStates);
    // The entry left from the start keeps its row, with no tick.
    EXPECT_EQ(list.row(c.sources.size()),
              (QuestionRow{"kept.log", "kept.log", "C:\\d\\", fakeLine(text::hasNewExtState),
                           Tick::none}));

    // The sources split into those to change and those unticked; kept.log is in neither and is the
    // 1 in hasNewExt. When every row is unticked, toChange is 0, the plan is empty and anyToDo
    // must be false.
    const PlanCounts counts = list.counts();
    EXPECT_EQ(counts.toChange, c.sources.size() - c.unticked.size());
    EXPECT_EQ(counts.unticked, c.unticked.size());
    EXPECT_EQ(counts.numbered, c.numbered);
    EXPECT_EQ(counts.hasNewExt, 1u);
    EXPECT_EQ(list.anyToDo(), counts.toChange > 0);
    EXPECT_EQ(list.plan().size(), counts.toChange);
    EXPECT_TRUE(files.renames.empty()) << "a plan renames nothing";

    // Every tick back: the first plan again.
    list.setTicks(c.unticked, true);
    // Made from the same names the list has been planning with. It can match only if each new plan
    // put those names back; a leftover a.log would push a.txt on to a(2).log.
    const Plan first = planRenames(files, names, sources, c.newExt);
    ASSERT_EQ(list.plan().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(list.plan().target(i), first.target(i)) << i;
}

const std::string numbered = std::to_string(text::numberedState);
const std::string unticked = std::to_string(text::untickedState);

// In TheLaterNumbersMoveDown the full plan would be a.log, a(2).log, a(3).log and a(4).log.
// Without a.csv, a.md moves down to a(2).log and a.doc to a(3).log, so two stay numbered. In
// TheFreedNameGoesToTheNext a.csv gets the plain a.log and its state becomes empty.
// ANameOnDiskStaysTaken shows the limit: a.log belongs to a file outside the plan, so unticking
// a.txt frees nothing and a.csv keeps its "(2)".
INSTANTIATE_TEST_SUITE_P(Cases, ReplanTable,
                         ::testing::Values(ReplanCase{"NothingUnticked",
                                                      {"a.txt", "a.csv"},
                                                      {"a.txt", "a.csv"},
                                                      ".log",
                                                      {},
                                                      {"a.log", "a(2).log"},
                                                      {"", numbered},
                                                      1},
                                           ReplanCase{"TheFreedNameGoesToTheNext",
                                                      {"a.txt", "a.csv"},
                                                      {"a.txt", "a.csv"},
                                                      ".log",
                                                      {0},
                                                      {"a.txt", "a.log"},
                                                      {unticked, ""},
                                                      0},
                                           ReplanCase{"TheLaterNumbersMoveDown",
                                                      {"a.txt", "a.csv", "a.md", "a.doc"},
                                                      {"a.txt", "a.csv", "a.md", "a.doc"},
                                                      ".log",
                                                      {1},
                                                      {"a.log", "a.csv", "a(2).log", "a(3).log"},
                                                      {"", unticked, numbered, numbered},
                                                      2},
                                           ReplanCase{"ANameOnDiskStaysTaken",
                                                      {"a.txt", "a.csv", "a.log"},
                                                      {"a.txt", "a.csv"},
                                                      ".log",
                                                      {0},
                                                      {"a.txt", "a(2).log"},
                                                      {unticked, numbered},
                                                      1},
                                           ReplanCase{"TheOthersKeepTheirNames",
                                                      {"a.txt", "b.txt", "c.txt"},
                                                      {"a.txt", "b.txt", "c.txt"},
                                                      ".log",
                                                      {1},
                                                      {"a.log", "b.txt", "c.log"},
                                                      {"", unticked, ""},
                                                      0},
                                           ReplanCase{"EveryRowUnticked",
                                                      {"a.txt", "a.csv"},
                                                      {"a.txt", "a.csv"},
                                                      ".log",
                                                      {0, 1},
                                                      {"a.txt", "a.csv"},
                                                      {unticked, unticked},
                                                      0}),
                         [](const ::testing::TestParamInfo<ReplanCase>& info) {
                             // GoogleTest needs these names to be unique within the suite and made
                             // of letters, digits and underscores, so a new case must not have
                             // spaces or dashes in what.
                             return info.param.what;
                         });

// A folder's row says so, also with a numbered name.
TEST(PlanList, AFolderRowSaysItIsAFolder) {
    FakeFileSystem files;
    files.addFolder("C:\\k");
    files.addFolder("C:\\d");
    files.addFolder("C:\\d\\a.old");
    files.addFolder("C:\\d\\b.old");
    // A file, not a folder: it still holds the name b.new against the folder b.old, which
    // therefore becomes b(2).new.
    files.addFile("C:\\d\\b.new");
    AppState state = makeEngineState();
    FakeUi ui;
    const EngineContext cx = engineContext(state, files, ui);
    ListedNames names(cx);
    PlanList list(cx, names, planRenames(files, names, {"C:\\d\\a.old", "C:\\d\\b.old"}, ".new"),
                  {}, [](const PlanCounts&) { return std::string(); });
    // A file renamed without a number has an empty state, but a folder has a line even then, and a
    // different one once it is numbered.
    EXPECT_EQ(list.row(0).state, fakeLine(text::folderState));
    EXPECT_EQ(list.row(1).state, fakeLine(text::folderNumberedState));
    EXPECT_EQ(list.row(1).newName, "b(2).new");
}

} // namespace

namespace {

// The run starts from the folders as they are: a plan moves the entries in
// the names as the run would, then puts them back.
TEST(Plan, LeavesTheNamesAsItFoundThem) {
    // a.log is there so that a.txt must be numbered; the plan then moves a.txt to a(2).log and
    // b.txt to b.log before it undoes both.
    FakeFileSystem files;
    files.addFolder("C:\\k");
    files.addFolder("C:\\d");
    for (const char* name : {"C:\\d\\a.txt", "C:\\d\\b.txt", "C:\\d\\a.log"})
        files.addFile(name);
    AppState state = makeEngineState();
    FakeUi ui;
    const EngineContext cx = engineContext(state, files, ui);
    ListedNames names(cx);
    const Plan plan = planRenames(files, names, {"C:\\d\\a.txt", "C:\\d\\b.txt"}, ".log");
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan.target(0), "C:\\d\\a(2).log");
    for (const char* name : {"C:\\d\\a.txt", "C:\\d\\b.txt", "C:\\d\\a.log"}) {
        EXPECT_TRUE(names.taken(name)) << name;
        // The identity held in the names is compared with the one on disk, as a name could be back
        // in place and yet carry another file's entry.
        FolderEntry listed;
        FolderEntry onDisk;
        ASSERT_TRUE(names.entryOf(name, listed)) << name;
        ASSERT_TRUE(files.examine(name, onDisk)) << name;
        EXPECT_EQ(listed.id, onDisk.id) << name;
    }
    // The planned targets must be free again. Were b.log still held, the run would find its own
    // plan in the way and number b.txt.
    EXPECT_FALSE(names.taken("C:\\d\\a(2).log"));
    EXPECT_FALSE(names.taken("C:\\d\\b.log"));
}

} // namespace

namespace {

// A folder that tells letter case apart (Wine on a Linux folder) holding
// b.txt and B.TXT, two files: the fake's own entries ignore letter case, so
// B.TXT is added to its listing and its probes here.
class CaseTwinFiles : public FakeFileSystem {
  public:
    CaseTwinFiles() {
        addFolder("C:\\k");
        addFile("C:\\d\\b.txt");
        addFile("C:\\d\\c.txt");
    }
    // Its identity has to differ from the one the fake gives b.txt, or the comparisons below could
    // not tell the two files apart.
    const FolderEntry twin{"B.TXT", {0x5A000000u, 900}, false, {7, 7, 3}};
    // Set to false to hide the twin from both the listing and the probe, as if it had not been
    // made yet.
    bool twinThere = true;

    bool listFolder(const std::string& folder, std::vector<FolderEntry>& entries,
                    std::vector<FolderEntry>* unhandled = nullptr) override {
        const bool listed = FakeFileSystem::listFolder(folder, entries, unhandled);
        // Needs at least one entry already listed, which b.txt and c.txt provide. The folder is
        // matched with its closing backslash, so a listing asked for as "C:\d" would come without
        // the twin.
        if (listed && twinThere && folder == "C:\\d\\") entries.insert(entries.begin() + 1, twin);
        return listed;
    }
    bool examine(const std::string& path, FolderEntry& entry) override {
        // Only this exact spelling reaches the twin. Any other goes to the fake, which ignores
        // letter case, and so does B.TXT itself while the twin is not there.
        if (path != "C:\\d\\B.TXT" || !twinThere) return FakeFileSystem::examine(path, entry);
        entry = twin;
        return true;
    }
};

// Each twin keeps its own identity for its journal line, whether the run
// lists the folder or is told of its entries one by one, and after the
// other has moved.
TEST(CaseTwins, EachNameKeepsItsOwnEntry) {
    for (const bool listFolders : {true, false}) {
        SCOPED_TRACE(listFolders ? "listed" : "told");
        CaseTwinFiles files;
        AppState state = makeEngineState();
        FakeUi ui;
        const EngineContext cx = engineContext(state, files, ui);
        // With false the names are not read from a folder listing, so the test must tell them of
        // both files through know() before it asks for their entries.
        ListedNames names(cx, listFolders);
        FolderEntry small;
        ASSERT_TRUE(files.examine("C:\\d\\b.txt", small));
        if (!listFolders) {
            names.know("C:\\d\\b.txt", small);
            names.know("C:\\d\\B.TXT", files.twin);
        }
        FolderEntry known;
        ASSERT_TRUE(names.entryOf("C:\\d\\b.txt", known));
        EXPECT_EQ(known.id, small.id);
        ASSERT_TRUE(names.entryOf("C:\\d\\B.TXT", known));
        EXPECT_EQ(known.id, files.twin.id);
        // This spelling is neither file's own, yet it counts as taken: an entry is looked up by
        // its exact name first, but whether a name is free is judged without letter case.
        EXPECT_TRUE(names.taken("C:\\d\\b.Txt"));

        // The entry has to travel with the name: b(2).Txt answers with the identity b.txt had, and
        // B.TXT, which differs from the old name in case alone, must not be carried along or
        // overwritten.
        names.moved("C:\\d\\b.txt", "C:\\d\\b(2).Txt");
        ASSERT_TRUE(names.entryOf("C:\\d\\B.TXT", known));
        EXPECT_EQ(known.id, files.twin.id);
        ASSERT_TRUE(names.entryOf("C:\\d\\b(2).Txt", known));
        EXPECT_EQ(known.id, small.id);
        // B.TXT still answers to the name b.txt left.
        EXPECT_TRUE(names.taken("C:\\d\\b.txt"));
        // Now the second twin leaves as well, and each new name must still lead to the identity of
        // its own file.
        names.moved("C:\\d\\B.TXT", "C:\\d\\B(3).Txt");
        ASSERT_TRUE(names.entryOf("C:\\d\\B(3).Txt", known));
        EXPECT_EQ(known.id, files.twin.id);
        ASSERT_TRUE(names.entryOf("C:\\d\\b(2).Txt", known));
        EXPECT_EQ(known.id, small.id);
        // Both spellings have been moved away, so the name is expected to be free. This is asked
        // only where the folder was listed; the other round makes no claim about it.
        if (listFolders) {
            EXPECT_FALSE(names.taken("C:\\d\\b.txt"));
        }
    }
}

// B.TXT made beside b.txt while the question is on the screen: the folder
// read again at the first journal line tells the two apart, and b.txt's line
// carries b.txt's own identity, not the newcomer's.
TEST(CaseTwins, ATwinMadeDuringTheQuestionKeepsItsOwnEntry) {
    CaseTwinFiles files;
    files.twinThere = false;
    AppState state = makeEngineState();
    FakeUi ui;
    const EngineContext cx = engineContext(state, files, ui);
    ListedNames names(cx);
    // Asking about any name in the folder makes the names read it now, while b.txt is alone. It
    // must come before twinThere is set, or the twin would be known from the start and the test
    // would show nothing.
    EXPECT_FALSE(names.taken("C:\\d\\b.log"));
    FolderEntry small;
    ASSERT_TRUE(files.examine("C:\\d\\b.txt", small));
    files.twinThere = true;
    FolderEntry current;
    // Unlike entryOf in the test above, this has to notice what changed on disk since the first
    // reading; the check on B.TXT below can pass only if the twin has been picked up.
    ASSERT_TRUE(names.currentEntryOf("C:\\d\\b.txt", current));
    EXPECT_EQ(current.id, small.id);
    ASSERT_TRUE(names.currentEntryOf("C:\\d\\B.TXT", current));
    EXPECT_EQ(current.id, files.twin.id);
}

} // namespace
