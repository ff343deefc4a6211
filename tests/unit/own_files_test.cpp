// The program's own files (the report, the journal, the program file) are
// told by the identity of the program folder and by their names as Windows
// compares them, never by the text of a path.

#include "core/session/engine_session.h"
#include "core/engine/base/own_paths.h"
#include "core/engine/collect/undo.h"
#include "core/engine/record/journal_text.h"

#include "tests/unit/engine_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru;
using namespace kaeru::testing_support;

namespace {

const std::string reportName = fakeLine(text::reportFileName);
const std::string journalName = fakeLine(text::journalFileName);
const std::string lowerKaeru = "ｋａｅｒｕ";
const std::string upperKaeru = "ＫＡＥＲＵ";

class OwnFiles : public EngineTest {
  protected:
    void SetUp() override {
        state.ownFiles.programFile = "C:\\k\\kaeru.exe";
        files.addFile("C:\\k\\kaeru.exe");
        files.addFolder("C:\\data");
        files.addAlias("C:\\link", "C:\\k");
    }

    // The program started from `folder` (full, no trailing separator but at
    // the root).
    void programIn(const std::string& folder) {
        state.ownFiles = ownFilesIn(folder, joinPath(folder, "kaeru.exe"), state.texts);
    }
};

struct SpellingCase {
    const char* name;
    std::string path;
    bool own;
};

void PrintTo(const SpellingCase& c, std::ostream* os) {
    *os << c.name;
}

class OwnFileSpellings : public OwnFiles, public testing::WithParamInterface<SpellingCase> {};

TEST_P(OwnFileSpellings, AreToldByTheFoldersIdentity) {
    EXPECT_EQ(isOwnFile(engineContext(state, files, ui), GetParam().path), GetParam().own)
        << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnFileSpellings,
    testing::Values(SpellingCase{"Report", "C:\\k\\" + reportName, true},
                    SpellingCase{"OtherLetterCase", "c:\\K\\l20", true},
                    SpellingCase{"ThroughALink", "C:\\link\\" + reportName, true},
                    SpellingCase{"JournalThroughALink", "C:\\LINK\\" + journalName, true},
                    SpellingCase{"ProgramFile", "C:\\link\\KAERU.EXE", true},
                    SpellingCase{"RelativeToTheProgramFolder", reportName, true},
                    SpellingCase{"SameNameElsewhere", "C:\\data\\" + reportName, false},
                    SpellingCase{"OtherName", "C:\\k\\" + reportName + "x", false},
                    SpellingCase{"FolderAbsent", "C:\\gone\\" + reportName, false}));

TEST_F(OwnFiles, FullWidthLettersOfTheFolderFoldAsWindowsFoldsThem) {
    files.addFolder("C:\\" + lowerKaeru);
    programIn("C:\\" + lowerKaeru);
    EXPECT_TRUE(
        isOwnFile(engineContext(state, files, ui), "C:\\" + upperKaeru + "\\" + reportName));
    EXPECT_FALSE(isOwnFile(engineContext(state, files, ui), "C:\\data\\" + reportName));
}

TEST_F(OwnFiles, AtADriveRoot) {
    programIn("C:\\");
    EXPECT_EQ(state.ownFiles.report, "C:\\" + reportName);
    EXPECT_EQ(state.ownFiles.journal, "C:\\" + journalName);
    EXPECT_EQ(state.ownFiles.programFile, "C:\\kaeru.exe");
    EXPECT_TRUE(isOwnFile(engineContext(state, files, ui), "C:\\" + reportName));
    EXPECT_TRUE(isOwnFile(engineContext(state, files, ui), "C:\\" + journalName));
    EXPECT_FALSE(isOwnFile(engineContext(state, files, ui), "C:\\k\\" + reportName));
}

// The user's reportName-named file is given through a link to the program
// folder: the renamed file takes a numbered name, so the reportName written
// after it replaces nothing.
TEST_F(OwnFiles, AFileTakingTheReportsNameThroughALinkGetsANumberedName) {
    files.addFile("C:\\k\\" + reportName + ".log", 9);
    ui.answers = {answerYes}; // the question about the missing dot
    run("C:\\link\\" + reportName + ".log", "");
    EXPECT_EQ(files.renames, std::vector<std::string>{"C:\\link\\" + reportName +
                                                      ".log > C:\\link\\" + reportName + "(2)"});
    EXPECT_TRUE(files.isFile("C:\\k\\" + reportName + "(2)"));
}

// A same-folder run in the program folder leaves the program's files out:
// they are neither renamed nor counted.
TEST_F(OwnFiles, ARunInTheProgramFolderLeavesTheProgramsFilesAlone) {
    files.addFile("C:\\k\\other.exe");
    state.sameFolderAll = 1;
    ui.answers = {answerYes};
    run("C:\\link\\other.exe", ".bak");
    EXPECT_EQ(files.renames, std::vector<std::string>{"C:\\link\\other.exe > C:\\link\\other.bak"});
    EXPECT_TRUE(files.isFile("C:\\k\\kaeru.exe"));
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes.front().text.find("kaeru.exe"), std::string::npos);
}

TEST_F(OwnFiles, ARunOfNamesWithoutExtensionLeavesTheReportAndTheJournalAlone) {
    files.addFile("C:\\k\\" + reportName);
    files.addFile("C:\\k\\" + journalName);
    files.addFile("C:\\k\\README");
    state.sameFolderAll = 1;
    ui.answers = {answerYes};
    run("C:\\k\\README", ".txt");
    EXPECT_EQ(files.renames, std::vector<std::string>{"C:\\k\\README > C:\\k\\README.txt"});
}

struct RefusedCase {
    const char* name;
    std::string path;
    std::string newExt;
    std::string notice; // empty: the request goes on
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class OwnFileRequests : public OwnFiles, public testing::WithParamInterface<RefusedCase> {};

TEST_P(OwnFileRequests, TheJournalTheReportAndTheProgramFileAreRefused) {
    const RefusedCase& c = GetParam();
    files.addFile("C:\\k\\mine.txt", 3);
    files.addFile("C:\\k\\" + journalName, 3);
    files.addFile("C:\\k\\" + reportName, 3);
    ui.answers = {answerYes, answerYes};
    run(c.path, c.newExt);
    if (c.notice.empty()) {
        EXPECT_EQ(files.renames.size(), 1u);
        return;
    }
    EXPECT_TRUE(files.renames.empty());
    EXPECT_EQ(ui.boxes, std::vector<Box>{(Box{c.notice, "", styleOk})});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnFileRequests,
    testing::Values(
        RefusedCase{"Journal", "C:\\link\\" + journalName, ".bak", fakeLine(text::ownFileRefused)},
        RefusedCase{"ProgramFile", "C:\\K\\Kaeru.exe", ".bak", fakeLine(text::ownFileRefused)},
        RefusedCase{"Report", "C:\\link\\" + reportName, ".bak", fakeLine(text::ownFileRefused)},
        RefusedCase{"AnotherFileThere", "C:\\k\\mine.txt", ".old", ""}));

// The program file renamed by its user while the program runs: under its new
// name it is still the program's own, in a single request, a selection, a
// run over its folder and an undo from a journal edited by hand.
struct RenamedProgramCase {
    const char* name;
    std::string path;
    bool sameFolder;
    std::size_t notice; // the refusal, or 0 when the request goes on without it
};

void PrintTo(const RenamedProgramCase& c, std::ostream* os) {
    *os << c.name;
}

class RenamedProgramFile : public OwnFiles, public testing::WithParamInterface<RenamedProgramCase> {
  protected:
    void SetUp() override {
        OwnFiles::SetUp();
        identifyProgramFile(state.ownFiles, files);
        files.rename("C:\\k\\kaeru.exe", "C:\\k\\mine.exe");
        files.addFile("C:\\k\\other.exe");
        files.renames.clear();
    }
};

TEST_P(RenamedProgramFile, IsStillTheProgramsOwn) {
    const RenamedProgramCase& c = GetParam();
    state.sameFolderAll = c.sameFolder;
    ui.answers = {answerYes, answerYes};
    run(c.path, ".bak");
    EXPECT_TRUE(files.isFile("C:\\k\\mine.exe"));
    if (c.notice != 0) {
        EXPECT_TRUE(files.renames.empty());
        ASSERT_FALSE(ui.boxes.empty());
        EXPECT_EQ(ui.boxes.back().text, fakeLine(c.notice));
    } else {
        EXPECT_EQ(files.renames, std::vector<std::string>{"C:\\k\\other.exe > C:\\k\\other.bak"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenamedProgramFile,
    testing::Values(
        RenamedProgramCase{"ASingleRequest", "C:\\k\\mine.exe", false, text::ownFileRefused},
        RenamedProgramCase{"ThroughALink", "C:\\link\\MINE.EXE", false, text::ownFileRefused},
        RenamedProgramCase{"ASelection", "\"C:\\k\\other.exe\" \"C:\\k\\mine.exe\"", false,
                           text::ownFileRefused},
        RenamedProgramCase{"ARunOverItsFolder", "C:\\k\\other.exe", true, 0}));

TEST_F(OwnFiles, TheUndoLeavesTheProgramFileRenamedWhileItRuns) {
    identifyProgramFile(state.ownFiles, files);
    files.rename("C:\\k\\kaeru.exe", "C:\\k\\mine.exe");
    files.renames.clear();
    files.appended["C:\\k\\" + journalName] =
        journalHeader(state.texts) + "C:\\k\\mine.txt\tC:\\k\\mine.exe\r\n";
    ui.answers = {answerYes};
    runUndo(state, files, ui);
    EXPECT_TRUE(files.renames.empty());
    EXPECT_TRUE(files.isFile("C:\\k\\mine.exe"));
}

// The folders that hold the program folder, told by their identity: no
// request moves one (Wine lets a folder be renamed while a program in it
// runs, and the program's files would then go nowhere), while a folder
// beside them with a like name is renamed as any other.
struct HolderCase {
    const char* name;
    std::string path;
    bool sameFolder;
    std::vector<std::string> renames; // empty: refused as the program's own
};

void PrintTo(const HolderCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgramFolderHolders : public EngineTest, public testing::WithParamInterface<HolderCase> {
  protected:
    void SetUp() override {
        files.addFile("C:\\work\\tools\\kaeru\\kaeru.exe");
        files.addFolder("C:\\work\\tools2");
        files.addFile("C:\\work\\a.txt");
        files.addAlias("C:\\ln", "C:\\work");
        state.ownFiles =
            ownFilesIn("C:\\work\\tools\\kaeru", "C:\\work\\tools\\kaeru\\kaeru.exe", state.texts);
        identifyProgramFile(state.ownFiles, files);
        files.currentFolder = "C:\\work\\tools\\kaeru";
    }
};

TEST_P(ProgramFolderHolders, AreRefusedAsTheProgramFolderIs) {
    const HolderCase& c = GetParam();
    state.sameFolderAll = c.sameFolder;
    ui.answers = {answerYes, answerYes};
    run(c.path, ".old");
    EXPECT_TRUE(files.isFile("C:\\work\\tools\\kaeru\\kaeru.exe"));
    EXPECT_EQ(files.renames, c.renames);
    if (c.renames.empty()) {
        ASSERT_FALSE(ui.boxes.empty());
        EXPECT_EQ(ui.boxes.back().text, fakeLine(text::ownFileRefused));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramFolderHolders,
                         testing::Values(HolderCase{"TheFolderAbove", "C:\\work\\tools", false, {}},
                                         HolderCase{"TwoAbove", "C:\\work", false, {}},
                                         HolderCase{"ThroughALink", "C:\\ln\\TOOLS", false, {}},
                                         HolderCase{"InASelection",
                                                    "\"C:\\work\\a.txt\" \"C:\\work\\tools\"",
                                                    false,
                                                    {}},
                                         HolderCase{"ARunOverTheFoldersBesideIt",
                                                    "C:\\work\\tools2",
                                                    true,
                                                    {"C:\\work\\tools2 > C:\\work\\tools2.old"}},
                                         HolderCase{"AFolderBesideIt",
                                                    "C:\\work\\tools2",
                                                    false,
                                                    {"C:\\work\\tools2 > C:\\work\\tools2.old"}}));

TEST_F(ProgramFolderHolders, TheUndoLeavesAFolderThatHoldsIt) {
    files.appended["C:\\work\\tools\\kaeru\\" + journalName] =
        journalHeader(state.texts) + "C:\\work\\tools.old\tC:\\work\\tools\r\n";
    ui.answers = {answerYes};
    runUndo(state, files, ui);
    EXPECT_TRUE(files.renames.empty());
    EXPECT_TRUE(files.isFile("C:\\work\\tools\\kaeru\\kaeru.exe"));
}

// ------------------------------------------------- what a request may ask

class RequestLimits : public EngineTest {};

TEST_F(RequestLimits, AChangeThatLeavesNoNameIsRefused) {
    files.addFile("C:\\data\\.profile");
    run("C:\\data\\.profile", "");
    EXPECT_TRUE(files.renames.empty());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, fakeLine(text::emptyName));
}

TEST_F(RequestLimits, APathPastTheLimitIsRefusedAndOneAtItIsRenamed) {
    const std::string folder = "C:\\" + std::string(240, 'd') + "\\";
    const std::string stem = std::string(259 - folder.size() - 4, 'n');
    files.addFile(folder + stem + ".txt");
    run(folder + stem + ".txt", ".logs"); // one byte past the limit
    EXPECT_TRUE(files.renames.empty());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, fakeLine(text::pathTooLong));

    ui.boxes.clear();
    run(folder + stem + ".txt", ".log"); // at the limit
    EXPECT_EQ(files.renames,
              std::vector<std::string>{folder + stem + ".txt > " + folder + stem + ".log"});
}

// A path the program's calls do not take, alone or in a selection, is
// refused as too long and named, not as missing: it may well be there.
TEST_F(RequestLimits, AnEntryWhosePathIsPastTheLimitIsNamedAsTooLong) {
    const std::string deep = "C:\\" + std::string(250, 'd') + "\\" + std::string(20, 'n') + ".txt";
    files.addFile(deep);
    files.addFile("C:\\data\\a.txt");
    const std::string refusal = fakeLine(text::pathTooLongNamed) + "\r\n" + deep;
    for (const std::string& request : {deep, "\"C:\\data\\a.txt\" \"" + deep + "\""}) {
        ui.boxes.clear();
        run(request, ".log");
        EXPECT_TRUE(files.renames.empty()) << request;
        EXPECT_EQ(ui.boxes, (std::vector<Box>{{refusal, "", styleOk}})) << request;
    }
}

// A numbered name past the limit is never given: the plan refuses the
// request at once with the reason, and the undo can always rename back what
// a run renamed.
TEST_F(RequestLimits, ANumberedNamePastTheLimitIsRefusedWithItsReason) {
    const std::string folder = "C:\\" + std::string(240, 'd') + "\\";
    const std::string stem = std::string(259 - folder.size() - 4, 'n');
    files.addFile(folder + stem + ".txt");
    files.addFile(folder + stem + ".log");
    run(folder + stem + ".txt", ".log");
    EXPECT_TRUE(files.renames.empty());
    EXPECT_TRUE(ui.plans.empty());
    EXPECT_EQ(ui.boxes, (std::vector<Box>{{fakeLine(text::pathTooLong), "", styleOk}}));
    EXPECT_EQ(report(), "");
}

TEST_F(RequestLimits, TheStemKeepsItsStoredLetterCase) {
    files.addFile("C:\\data\\Report.TXT");
    run("C:\\data\\report.txt", ".log");
    EXPECT_EQ(files.renames,
              std::vector<std::string>{"C:\\data\\Report.TXT > C:\\data\\Report.log"});
    EXPECT_EQ(report(), circle + "Report.TXT\r\n" + blank + "Report.log\r\n\r\n");
}

} // namespace

namespace {

// A journal edited by hand that names one of the program's own entries as
// the renamed one: the undo leaves it where it is and lists it with the
// reason, under every spelling.
struct HandEditedCase {
    const char* name;
    std::string from, to; // the journal's pair: the old name, the renamed one
    // The entry stands where the journal says (the fake's listings hold
    // neither the journal being read nor a link): its reason is told.
    bool listed = true;
};

void PrintTo(const HandEditedCase& c, std::ostream* os) {
    *os << c.name;
}

class HandEditedJournal : public OwnFiles, public testing::WithParamInterface<HandEditedCase> {};

TEST_P(HandEditedJournal, TheUndoNeverMovesAnOwnEntry) {
    files.addFile("C:\\k\\" + reportName);
    files.addFile("C:\\k\\mine.txt");
    files.addFile("C:\\data\\a.log");
    files.appended["C:\\k\\" + journalName] = journalHeader(state.texts) + GetParam().from + "\t" +
                                              GetParam().to + "\r\n" +
                                              "C:\\data\\a.txt\tC:\\data\\a.log\r\n";
    ui.answers = {answerYes};
    runUndo(state, files, ui);
    EXPECT_EQ(files.renames, std::vector<std::string>{"C:\\data\\a.log > C:\\data\\a.txt"});
    EXPECT_TRUE(files.isFile("C:\\k\\kaeru.exe"));
    EXPECT_TRUE(files.isFile("C:\\k\\" + reportName));
    const std::string report = this->report();
    if (!GetParam().listed) return;
    // The journal's entries stand in two folders: the report gives full paths.
    EXPECT_NE(report.find(cross + GetParam().to + "\r\n" + blank + GetParam().from + "\r\n" +
                          blank + fakeLine(text::ownFileRefused) + "\r\n"),
              std::string::npos)
        << report;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandEditedJournal,
    testing::Values(HandEditedCase{"ProgramFile", "C:\\k\\kaeru.bak", "C:\\k\\kaeru.exe"},
                    HandEditedCase{"ProgramFileThroughALink", "C:\\link\\kaeru.bak",
                                   "C:\\link\\KAERU.EXE"},
                    HandEditedCase{"Journal", "C:\\k\\j.bak", "C:\\k\\" + journalName, false},
                    HandEditedCase{"Report", "C:\\k\\r.bak", "C:\\k\\" + reportName},
                    HandEditedCase{"ProgramFolder", "C:\\k2", "C:\\k"},
                    HandEditedCase{"ProgramFolderThroughALink", "C:\\k2", "C:\\link", false},
                    HandEditedCase{"OntoTheReport", "C:\\k\\" + reportName, "C:\\k\\mine.txt"}));

} // namespace
