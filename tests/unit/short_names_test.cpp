// An entry named by its 8.3 short name keeps its stored long name: the
// rename, the journal, the report and the questions all use it, and the
// program's own entries are told under their short names too.

#include "core/app/texts.h"
#include "core/engine/record/journal_file.h"
#include "core/engine/record/journal_text.h"
#include "core/engine/collect/request_validation.h"
#include "core/engine/collect/undo.h"

#include "tests/unit/engine_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru;
using namespace kaeru::testing_support;

namespace {

// The long names hold no '~' and both short ones do, so the tests can tell by a '~' in a text that
// a short name got through.
const std::string photo = "C:\\d\\My Holiday Photo.jpeg";
const std::string photoShort = "C:\\d\\MY_H~UF5.JPE";
const std::string minutes = "C:\\d\\議事録.txt";
const std::string minutesShort = "C:\\d\\___~~5P5.TXT";
const std::string journalFile = "C:\\k\\" + fakeLine(text::journalFileName);

class ShortNames : public EngineTest {
  protected:
    ShortNames()
        : EngineTest(makeEngineState(listRunLines({{text::selectionCount, "sel %1 %2"}}))) {}

    // OwnEntriesByShortName runs this first and builds on its entries, so a change here reaches
    // both suites of cases as well as the plain tests.
    void SetUp() override {
        files.addFile(photo);
        files.addFile(minutes);
        files.addFolder("C:\\d\\sub");
        files.addAlias(photoShort, photo);
        files.addAlias(minutesShort, minutes);
        state.ownFiles.programFile = "C:\\k\\kaeru.exe";
        files.addFile(state.ownFiles.programFile);
    }

    std::string journal() { return files.textOf(journalFile); }
};

struct ShortNameCase {
    const char* name;
    // One path bare, or several, each in quotes with a space between.
    std::string path; // as the field holds it
    bool sameFolder;
    std::vector<int> answers;
    // In the form "old path > new path", compared as a whole list: a rename too many, too few or
    // out of order fails the case.
    std::vector<std::string> renames;
};

// GoogleTest finds this by its parameter type and prints the case's name in place of the raw bytes
// of the struct.
void PrintTo(const ShortNameCase& c, std::ostream* os) {
    *os << c.name;
}

class ShortNameRequests : public ShortNames, public testing::WithParamInterface<ShortNameCase> {};

TEST_P(ShortNameRequests, RenameTheStoredLongName) {
    const ShortNameCase& c = GetParam();
    state.sameFolderAll = c.sameFolder ? 1 : 0;
    ui.answers.assign(c.answers.begin(), c.answers.end());
    run(c.path, ".jpg");
    EXPECT_EQ(files.renames, c.renames);
    for (const Box& box : ui.boxes) {
        EXPECT_EQ(box.text.find('~'), std::string::npos) << box.text;
        // The search minds letter case: the stored ".jpeg" passes, and the short name's ".JPE"
        // does not.
        EXPECT_EQ(box.caption.find(".JPE"), std::string::npos) << box.caption;
    }
    EXPECT_EQ(journal().find('~'), std::string::npos) << journal();
    EXPECT_EQ(report().find('~'), std::string::npos) << report();
    // An empty report would pass the search for '~', so this one shows that the entry was reported
    // at all.
    EXPECT_NE(report().find("My Holiday Photo"), std::string::npos) << report();
}

// OneFile goes from MY_H~UF5.JPE to the stored My Holiday Photo.jpeg and so to My Holiday
// Photo.jpg; working on the typed name would give MY_H~UF5.jpg. SameFolder expects the photo
// alone, though the .txt file lies in the same folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortNameRequests,
    testing::Values(
        ShortNameCase{"OneFile", photoShort, false, {}, {photo + " > C:\\d\\My Holiday Photo.jpg"}},
        ShortNameCase{"SameFolder",
                      photoShort,
                      true,
                      {answerYes},
                      {photo + " > C:\\d\\My Holiday Photo.jpg"}},
        ShortNameCase{
            "Selection",
            "\"" + photoShort + "\" \"" + minutesShort + "\"",
            false,
            {answerYes},
            {photo + " > C:\\d\\My Holiday Photo.jpg", minutes + " > C:\\d\\議事録.jpg"}}),
    [](const testing::TestParamInfo<ShortNameCase>& info) { return info.param.name; });

TEST_F(ShortNames, TheSelectionsQuestionNamesTheLongNames) {
    ui.answers = {answerNo};
    run("\"" + photoShort + "\" \"" + minutesShort + "\"", ".md");
    // Stops the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(ui.lists.empty());
    std::string names;
    // The "|" after each name marks its end, so the search below matches the full stored name and
    // not just its beginning.
    for (const QuestionRow& row : ui.lists.front())
        names += row.oldName + "|" + row.newName + "|";
    EXPECT_NE(names.find("My Holiday Photo.jpeg|"), std::string::npos) << names;
    EXPECT_EQ(names.find('~'), std::string::npos) << names;
    EXPECT_TRUE(files.renames.empty());
}

TEST_F(ShortNames, TheUndoGivesBackTheLongName) {
    ui.answers = {answerYes};
    run("\"" + photoShort + "\" \"" + minutesShort + "\"", ".md");
    // Without this the test could pass on a run that renamed nothing, as both files would still
    // have their first names.
    ASSERT_TRUE(files.isFile("C:\\d\\議事録.md"));
    ui.answers = {answerYes};
    runUndo(state, files, ui);
    EXPECT_TRUE(files.isFile(photo));
    EXPECT_TRUE(files.isFile(minutes));
    // Compares the spelling the entry itself holds, which a check that the path exists does not
    // show.
    EXPECT_EQ(files.storedName(minutes), pathName(minutes));
}

// A name matched through a wildcard is no short name of the entry: it stays
// as typed, and names nothing to rename.
TEST_F(ShortNames, AWildcardIsNoShortName) {
    EXPECT_EQ(storedSpelling(files, "C:\\d\\My*.jpeg"), "C:\\d\\My*.jpeg");
    EXPECT_EQ(storedSpelling(files, photoShort), photo);
    // Another letter case is still the entry's own name, and comes back in the stored spelling.
    EXPECT_EQ(storedSpelling(files, "C:\\d\\my holiday photo.JPEG"), photo);
}

// ------------------------------------------------ the program's own entries

struct OwnCase {
    const char* name;
    std::string path;
    bool sameFolder;
};

void PrintTo(const OwnCase& c, std::ostream* os) {
    *os << c.name;
}

class OwnEntriesByShortName : public ShortNames, public testing::WithParamInterface<OwnCase> {
  protected:
    // The base SetUp has to come first: it sets the program file to kaeru.exe, and would undo the
    // change of name made below if it ran later.
    void SetUp() override {
        ShortNames::SetUp();
        files.appendFile(journalFile, journalHeader(state.texts));
        // The fake keeps appended text apart from its entries, so the journal is added as an entry
        // too, the one the alias stands for.
        files.addFile(journalFile);
        files.addAlias("C:\\k\\____~W2P.TXT", journalFile);
        // The program file renamed by its user.
        state.ownFiles.programFile = "C:\\k\\拡張子.exe";
        files.addFile(state.ownFiles.programFile);
        files.addAlias("C:\\k\\___~1.EXE", state.ownFiles.programFile);
        files.addAlias("C:\\KAERU~1", "C:\\k");
    }
};

TEST_P(OwnEntriesByShortName, AreRefused) {
    const OwnCase& c = GetParam();
    state.sameFolderAll = c.sameFolder ? 1 : 0;
    run(c.path, ".log");
    // The message is evaluated only on failure, when the list has a first element.
    EXPECT_TRUE(files.renames.empty()) << files.renames.front();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes.front().text, fakeLine(text::ownFileRefused));
}

// The photo in the selections could be renamed by itself. That nothing is renamed shows that one
// of the program's own entries, first or last, refuses the whole selection.
INSTANTIATE_TEST_SUITE_P(
    Cases, OwnEntriesByShortName,
    testing::Values(OwnCase{"Journal", "C:\\k\\____~W2P.TXT", false},
                    OwnCase{"ProgramFileInASelection", "\"C:\\k\\___~1.EXE\" \"" + photo + "\"",
                            false},
                    OwnCase{"ProgramFolder", "C:\\k", false},
                    OwnCase{"ProgramFolderInASelection", "\"C:\\k\" \"" + photo + "\"", false},
                    OwnCase{"ProgramFolderByItsShortNameInASelection",
                            "\"" + photo + "\" \"C:\\KAERU~1\"", false}),
    [](const testing::TestParamInfo<OwnCase>& info) { return info.param.name; });

// A run over the folders beside the program folder leaves the program
// folder out.
TEST_F(ShortNames, AFolderRunBesideTheProgramFolderLeavesItOut) {
    files.addFolder("C:\\other");
    state.sameFolderAll = 1;
    ui.answers = {answerYes};
    run("C:\\other", ".old");
    EXPECT_EQ(files.renames,
              (std::vector<std::string>{"C:\\d > C:\\d.old", "C:\\other > C:\\other.old"}));
    EXPECT_TRUE(files.isFolder("C:\\k"));
}

} // namespace
