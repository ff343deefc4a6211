#include "core/engine/plan.h"
#include "core/engine/plan_question.h"
#include "core/app/texts.h"
#include "core/engine/rename_road.h"

#include "tests/unit/engine_state.h"
#include "tests/unit/fake_file_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru;
using namespace kaeru::testing_support;

namespace {

using Names = std::vector<std::string>;

struct PlanCase {
    const char* what;
    Names present; // files on disk, names in C:\d unless a full path
    Names sources; // the entries planned, in order
    std::string newExt;
    Names targets;          // what the planned renames give, in order
    Names unnamed;          // the entries no name can be given
    std::size_t reason = 0; // why, for all of them
};

std::string full(const std::string& name) {
    return name.find('\\') == std::string::npos ? "C:\\d\\" + name : name;
}

class PlanTable : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanTable, GivesEachEntryTheNameItWillGet) {
    const PlanCase& c = GetParam();
    FakeFileSystem files;
    files.addFolder("C:\\k");
    files.addFolder("C:\\d");
    for (const std::string& name : c.present)
        files.addFile(full(name));
    const AppState state = makeEngineState();
    Names sources;
    for (const std::string& s : c.sources)
        sources.push_back(full(s));

    ListedNames names(state, files);
    const Plan plan = planRenames(files, names, sources, c.newExt);

    Names targets;
    for (std::size_t i = 0; i < plan.size(); ++i)
        targets.push_back(plan.target(i));
    Names expected;
    for (const std::string& t : c.targets)
        expected.push_back(full(t));
    EXPECT_EQ(targets, expected);
    Names unnamed;
    for (const UnnamedEntry& u : plan.unnamed) {
        unnamed.push_back(u.source);
        EXPECT_EQ(u.reason, c.reason) << u.source;
    }
    Names expectedUnnamed;
    for (const std::string& u : c.unnamed)
        expectedUnnamed.push_back(full(u));
    EXPECT_EQ(unnamed, expectedUnnamed);
    EXPECT_TRUE(files.renames.empty()) << "a plan renames nothing";
}

const std::string longStem(240, 'x');
const std::string fullStem(250, 'x'); // with ".lo" the longest name that fits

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
                 text::pathTooLong}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return info.param.what; });

TEST(Plan, RowsNameTheEntryTheNameItGetsAndItsFolder) {
    const Plan plan{{"C:\\d\\a.txt", "C:\\d\\sub\\b"}, ".log", {2, 0}, {}};
    const PlanRows rows(plan);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.row(0), (QuestionRow{"a.txt", "a(2).log", "C:\\d\\"}));
    EXPECT_EQ(rows.row(1), (QuestionRow{"b", "b.log", "C:\\d\\sub\\"}));
}

} // namespace

namespace {

const std::string to = " \x81\xA8 "; // " → "

struct QuestionCase {
    const char* what;
    RequestShape shape;
    std::string newExt;
    std::size_t unhandled;
    std::size_t lines;
    std::string text;
    bool listed; // the window lists every entry
};

class PlanQuestionTable : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(PlanQuestionTable, NamesEachEntryThenTheCountThenAsks) {
    const QuestionCase& c = GetParam();
    const AppState state = makeEngineState({{text::singleCount, "single %1 %2 %3"},
                                            {text::selectionCount, "selected %1 %2"},
                                            {text::sameFolderCount, "folder %1 %2 %3"},
                                            {text::removeSingle, "remove %1"},
                                            {text::removeSelection, "remove selected %1"},
                                            {text::removeSameFolder, "remove folder %1"},
                                            {text::moreNames, "more %1"},
                                            {text::unhandledNamesSkipped, "left %1"}});
    const std::string ext = c.newExt.empty() ? "" : c.newExt;
    const Plan plan{{"C:\\d\\a.txt", "C:\\d\\b.txt", "C:\\d\\c.txt"}, ext, {2, 0, 0}, {}};
    const PlanQuestion q =
        planQuestion(state, plan, c.shape, ".txt", c.newExt, c.unhandled, c.lines);
    EXPECT_EQ(q.text, c.text);
    EXPECT_EQ(q.listed, c.listed);
    EXPECT_EQ(PlanRows(plan).row(2), (QuestionRow{"c.txt", "c" + ext, "C:\\d\\"}));
}

// Entries of one name in two folders: each line starts with its folder, also
// when the rows past the room are only counted.
TEST(PlanQuestionFolders, RowsOfMoreThanOneFolderGiveTheirFolders) {
    const AppState state =
        makeEngineState({{text::selectionCount, "selected %1 %2"}, {text::moreNames, "more %1"}});
    const Plan plan{{"C:\\2025\\a.txt", "C:\\2026\\a.txt"}, ".log", {0, 0}, {}};
    EXPECT_EQ(planQuestion(state, plan, RequestShape::selection, "", ".log", 0, 12).text,
              "C:\\2025\\a.txt" + to + "a.log\r\nC:\\2026\\a.txt" + to +
                  "a.log\r\n\r\nselected 2 \x81\x6D.log\x81\x6E\r\n\r\n" +
                  fakeLine(text::confirmChange));
    const Plan three{{"C:\\d\\a.txt", "C:\\d\\b.txt", "C:\\e\\a.txt"}, ".log", {0, 0, 0}, {}};
    EXPECT_EQ(planQuestion(state, three, RequestShape::selection, "", ".log", 0, 6).text,
              "C:\\d\\a.txt" + to +
                  "a.log\r\nmore 2\r\n\r\nselected 3 \x81\x6D.log\x81\x6E\r\n\r\n" +
                  fakeLine(text::confirmChange));
}

const std::string ask = fakeLine(text::confirmChange);
const std::string three =
    "a.txt" + to + "a(2).log\r\nb.txt" + to + "b.log\r\nc.txt" + to + "c.log\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanQuestionTable,
    ::testing::Values(
        QuestionCase{"Single", RequestShape::single, ".log", 0, 12,
                     three + "single 3 \x81\x6D.txt\x81\x6E \x81\x6D.log\x81\x6E\r\n\r\n" + ask,
                     false},
        QuestionCase{"Selection", RequestShape::selection, ".log", 0, 12,
                     three + "selected 3 \x81\x6D.log\x81\x6E\r\n\r\n" + ask, false},
        QuestionCase{
            "SameFolderWithNamesLeftOut", RequestShape::sameFolder, ".log", 2, 12,
            three + "folder 3 \x81\x6D.txt\x81\x6E \x81\x6D.log\x81\x6E\r\nleft 2\r\n\r\n" + ask,
            false},
        QuestionCase{"EmptyFieldRemoves", RequestShape::selection, "", 0, 12,
                     "a.txt" + to + "a(2)\r\nb.txt" + to + "b\r\nc.txt" + to +
                         "c\r\n\r\nremove selected 3\r\n\r\n" + ask,
                     false},
        QuestionCase{"NoDotSaysSo", RequestShape::single, "log", 0, 12,
                     "a.txt" + to + "a(2)log\r\nb.txt" + to + "blog\r\nc.txt" + to +
                         "clog\r\n\r\nsingle 3 \x81\x6D.txt\x81\x6E \x81\x6Dlog\x81\x6E\r\n" +
                         fakeLine(text::noLeadingDot) + "\r\n\r\n" + ask,
                     false},
        QuestionCase{"MoreThanFitAreCountedAndListed", RequestShape::sameFolder, ".log", 0, 6,
                     "a.txt" + to +
                         "a(2).log\r\nmore 2\r\n\r\nfolder 3 \x81\x6D.txt\x81\x6E "
                         "\x81\x6D.log\x81\x6E\r\n\r\n" +
                         ask,
                     true}),
    [](const ::testing::TestParamInfo<QuestionCase>& info) { return info.param.what; });

} // namespace

namespace {

// The run starts from the folders as they are: a plan moves the entries in
// the names as the run would, then puts them back.
TEST(Plan, LeavesTheNamesAsItFoundThem) {
    FakeFileSystem files;
    files.addFolder("C:\\k");
    files.addFolder("C:\\d");
    for (const char* name : {"C:\\d\\a.txt", "C:\\d\\b.txt", "C:\\d\\a.log"})
        files.addFile(name);
    const AppState state = makeEngineState();
    ListedNames names(state, files);
    const Plan plan = planRenames(files, names, {"C:\\d\\a.txt", "C:\\d\\b.txt"}, ".log");
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan.target(0), "C:\\d\\a(2).log");
    for (const char* name : {"C:\\d\\a.txt", "C:\\d\\b.txt", "C:\\d\\a.log"}) {
        EXPECT_TRUE(names.taken(name)) << name;
        FolderEntry listed;
        FolderEntry onDisk;
        ASSERT_TRUE(names.entryOf(name, listed)) << name;
        ASSERT_TRUE(files.examine(name, onDisk)) << name;
        EXPECT_EQ(listed.id, onDisk.id) << name;
    }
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
    const FolderEntry twin{"B.TXT", {0x5A000000u, 900}, false, {7, 7, 3}};

    bool listFolder(const std::string& folder, std::vector<FolderEntry>& entries,
                    std::vector<FolderEntry>* unhandled = nullptr) override {
        const bool listed = FakeFileSystem::listFolder(folder, entries, unhandled);
        if (listed && folder == "C:\\d\\") entries.insert(entries.begin() + 1, twin);
        return listed;
    }
    bool examine(const std::string& path, FolderEntry& entry) override {
        if (path != "C:\\d\\B.TXT") return FakeFileSystem::examine(path, entry);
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
        const AppState state = makeEngineState();
        ListedNames names(state, files, listFolders);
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
        EXPECT_TRUE(names.taken("C:\\d\\b.Txt"));

        names.moved("C:\\d\\b.txt", "C:\\d\\b(2).Txt");
        ASSERT_TRUE(names.entryOf("C:\\d\\B.TXT", known));
        EXPECT_EQ(known.id, files.twin.id);
        ASSERT_TRUE(names.entryOf("C:\\d\\b(2).Txt", known));
        EXPECT_EQ(known.id, small.id);
        // B.TXT still answers to the name b.txt left.
        EXPECT_TRUE(names.taken("C:\\d\\b.txt"));
        names.moved("C:\\d\\B.TXT", "C:\\d\\B(3).Txt");
        ASSERT_TRUE(names.entryOf("C:\\d\\B(3).Txt", known));
        EXPECT_EQ(known.id, files.twin.id);
        ASSERT_TRUE(names.entryOf("C:\\d\\b(2).Txt", known));
        EXPECT_EQ(known.id, small.id);
        if (listFolders) {
            EXPECT_FALSE(names.taken("C:\\d\\b.txt"));
        }
    }
}

} // namespace
