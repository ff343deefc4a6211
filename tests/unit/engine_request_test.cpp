/*
 * Sends one path and one new extension at a time through the engine, over a fake file system and a
 * fake user interface, and compares what comes out with literal expectations. The fixture builds a
 * small folder tree, a table of cases feeds the parameterized test, and helpers build the boxes
 * each refusal should show. A request passes its checks first, may then ask a question, and
 * renames last, so a refused or declined one must leave the rename list empty. The last box shown
 * decides what the fields should hold and which one is selected. One test skips the request and
 * asks the planner directly for the target names.
 */
#include "core/session/engine_session.h"
#include "core/engine/plan/plan.h"
#include "core/engine/rename/rename_road.h"
#include "core/engine/collect/request_validation.h"

#include "tests/unit/engine_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru;
using namespace kaeru::testing_support;

namespace {

// One box serves for a path that is missing, empty, a drive root, ends in a backslash, holds a
// wildcard, or cannot be entered or opened; the cases below do not tell these apart by text.
const Box notFound{fakeLine(text::pathNotFound), "", styleOk};
const Box done{fakeLine(text::runFinished), "", styleOk};
// Expected both when the question is answered No and when it could not be shown, so a question
// that fails never counts as consent.
const Box abandoned{fakeLine(text::changeCancelled), "", styleOk};

// Every box carries the program title: what a refusal names is its text's
// last line.
Box forbidden(const std::string& shown) {
    // The character stands in brackets at the end. A tab would be invisible there, so callers pass
    // its name in place of the character.
    return {fakeLine(text::invalidCharWarning) + "\r\n" + fakeLine(text::invalidCharTitle) + lb +
                shown + rb,
            "", styleOk};
}
Box sameExt(const std::string& oldExt, const std::string& newExt) {
    // Both extensions are shown even when they are equal or empty: for README and an empty new
    // extension the last line is two empty pairs of brackets with the arrow between them.
    return {fakeLine(text::sameExtension) + "\r\n" + lb + oldExt + rb + arrow + lb + newExt + rb,
            "", styleOk};
}
// Refused because the file system would drop the end of the name (28) or
// refuse it (29).
Box changedOnDisk(std::size_t line, const std::string& oldExt, const std::string& newExt) {
    // The two refusals share one layout and differ in their first line, which the caller picks by
    // its number. The new extension appears exactly as it was given, with its trailing dot or
    // control character.
    return {fakeLine(line) + "\r\n" + lb + oldExt + rb + arrow + lb + newExt + rb, "", styleOk};
}

// The field a refusal selects for the next try: the extension's for a new
// extension that cannot be taken, none for a change declined or made, else
// the path's.
std::vector<bool> selectedAfter(const Box& last) {
    // These two are compared as whole boxes because their text is fixed. An empty result means
    // that no field is selected at all, which is not the same as {false}, the path field.
    if (last == done || last == abandoned) return {};
    for (std::size_t line : {text::invalidCharWarning, text::sameExtension,
                             text::trailingDotOrBlank, text::controlCharacter})
        if (last.text.rfind(fakeLine(line), 0) == 0) return {true};
    // Reached by the path refusals, such as the not-found box: the extension was not the trouble,
    // so the path is what the user has to correct.
    return {false};
}

// The program's folder is current when the first request starts.
class EngineRequest : public EngineTest {
  protected:
    // The tree gives each case its entry: names with and without an extension, a folder with
    // content, a folder with an extension, and names holding double-byte characters. The locked
    // folder has a file inside, so that both the folder and a path through it can be tried. The
    // size of -1 marks the file that exists but that a request must refuse as not found.
    void SetUp() override {
        files.addFile("C:\\k\\rel.txt");
        files.addFile("C:\\k\\sub\\b.txt");
        files.addFile("C:\\data\\a.txt", 12);
        files.addFile("C:\\data\\README", 5);
        files.addFile("C:\\data\\photos\\p.jpg");
        files.addFolder("C:\\data\\photos.2019");
        files.addFile("C:\\data\\locked\\c.txt");
        files.lockFolder("C:\\data\\locked");
        files.addFile("C:\\data\\unreadable.txt", -1);
        files.addFile("C:\\data\\" + hyo + "\\" + so + ".txt");
    }
};

// One row of the table: the two inputs, the replies the user gives, and the boxes and renames that
// must follow.
struct RequestCase {
    const char* name;
    std::string path;
    std::string newExt;
    // Replies in the order the questions come. A 0 stands for a question that could not be shown.
    std::vector<int> answers;
    // The order matters: the last box also decides whether the fields are expected to be cleared.
    std::vector<Box> boxes;
    // Each rename reads "old path > new path", with full paths even when the request gave a
    // relative one. Empty means that the disk must stay untouched.
    std::vector<std::string> renames;
};

// GoogleTest finds this overload by its name and uses it in failure messages; otherwise it would
// print the struct as raw bytes.
void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the folder tree of the fixture with a table row, so each row runs on a freshly built tree
// and cannot see the renames of another.
class EngineRequests : public EngineRequest, public testing::WithParamInterface<RequestCase> {};

// The run comes first and the checks read what the fakes recorded. The expected state of the
// fields is worked out from the row's last box and needs no column of its own.
TEST_P(EngineRequests, ShowsTheNoticesAndRenamesTheNamedEntry) {
    const RequestCase& c = GetParam();
    ui.answers.assign(c.answers.begin(), c.answers.end());
    run(c.path, c.newExt);

    EXPECT_EQ(ui.boxes, c.boxes);
    EXPECT_EQ(files.renames, c.renames);
    // Every request ends in the program folder, whatever folder it visited.
    EXPECT_EQ(files.currentFolder, "C:\\k");
    // A reply left over would mean that a question the row counts on was never asked.
    EXPECT_TRUE(ui.answers.empty());
    // Only a completed run clears the fields.
    const bool completed = !c.boxes.empty() && c.boxes.back() == done;
    // After a refusal or a No the fields must hold the very text that was given, so that the user
    // can correct it and try again.
    EXPECT_EQ(state.pathText, completed ? "" : c.path);
    EXPECT_EQ(state.newExtText, completed ? "" : c.newExt);
    // The reset happens once and puts the path prompt back; a request that did not complete must
    // not trigger it.
    EXPECT_EQ(ui.resets, completed ? std::vector<std::string>{fakeLine(text::pathPrompt)}
                                   : std::vector<std::string>{});
    // Keeps back() away from an empty vector.
    if (!c.boxes.empty()) {
        EXPECT_EQ(ui.selectedFields, selectedAfter(c.boxes.back()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineRequests,
    testing::Values(
        RequestCase{
            "File", "C:\\data\\a.txt", ".log", {}, {done}, {"C:\\data\\a.txt > C:\\data\\a.log"}},
        RequestCase{"FileWithoutExtension",
                    "C:\\data\\README",
                    ".txt",
                    {},
                    {done},
                    {"C:\\data\\README > C:\\data\\README.txt"}},
        RequestCase{
            "BareFileName", "rel.txt", ".log", {}, {done}, {"C:\\k\\rel.txt > C:\\k\\rel.log"}},
        RequestCase{"RelativeFileWithFolderPart",
                    "sub\\b.txt",
                    ".log",
                    {},
                    {done},
                    {"C:\\k\\sub\\b.txt > C:\\k\\sub\\b.log"}},
        RequestCase{"RelativeFileThroughParent",
                    "..\\data\\a.txt",
                    ".log",
                    {},
                    {done},
                    {"C:\\data\\a.txt > C:\\data\\a.log"}},
        RequestCase{
            "DoubleByteFolderAndName",
            "C:\\data\\" + hyo + "\\" + so + ".txt",
            ".log",
            {},
            {done},
            {"C:\\data\\" + hyo + "\\" + so + ".txt > C:\\data\\" + hyo + "\\" + so + ".log"}},
        RequestCase{"Folder",
                    "C:\\data\\photos",
                    ".old",
                    {},
                    {done},
                    {"C:\\data\\photos > C:\\data\\photos.old"}},
        RequestCase{"RelativeFolder", "sub", ".bak", {}, {done}, {"C:\\k\\sub > C:\\k\\sub.bak"}},
        RequestCase{"FolderWithExtension",
                    "C:\\data\\photos.2019",
                    ".2019",
                    {},
                    {sameExt(".2019", ".2019")},
                    {}},
        RequestCase{"MissingPath", "C:\\data\\none.txt", ".log", {}, {notFound}, {}},
        RequestCase{"EmptyPath", "", ".log", {}, {notFound}, {}},
        RequestCase{"TrailingBackslash", "C:\\data\\photos\\", ".old", {}, {notFound}, {}},
        RequestCase{"DriveRoot", "C:\\", ".old", {}, {notFound}, {}},
        RequestCase{"QuestionMark", "C:\\data\\p?otos", ".old", {}, {notFound}, {}},
        RequestCase{"QuestionMarkAtEnd", "C:\\data\\photo?", ".old", {}, {notFound}, {}},
        RequestCase{"StarMatchingOneFolder", "C:\\data\\pho*s", ".old", {}, {notFound}, {}},
        RequestCase{"FolderThatCannotBeEntered", "C:\\data\\locked", ".old", {}, {notFound}, {}},
        RequestCase{"FileInFolderThatCannotBeEntered",
                    "C:\\data\\locked\\c.txt",
                    ".log",
                    {},
                    {notFound},
                    {}},
        RequestCase{
            "FileThatCannotBeOpened", "C:\\data\\unreadable.txt", ".log", {}, {notFound}, {}},
        RequestCase{
            "ForbiddenFirstInTableOrder", "C:\\data\\a.txt", "a|b\\", {}, {forbidden("\\")}, {}},
        RequestCase{"ForbiddenTab",
                    "C:\\data\\a.txt",
                    ".t\tb",
                    {},
                    {forbidden(fakeLine(text::tabName))},
                    {}},
        RequestCase{
            "ForbiddenInFolderRequest", "C:\\data\\photos", ".o:d", {}, {forbidden(":")}, {}},
        RequestCase{"DoubleByteWithTrail5C",
                    "C:\\data\\a.txt",
                    "." + hyo,
                    {},
                    {done},
                    {"C:\\data\\a.txt > C:\\data\\a." + hyo}},
        RequestCase{"TrailingDot",
                    "C:\\data\\a.txt",
                    ".log.",
                    {},
                    {changedOnDisk(text::trailingDotOrBlank, ".txt", ".log.")},
                    {}},
        RequestCase{"TrailingBlank",
                    "C:\\data\\a.txt",
                    ".log ",
                    {},
                    {changedOnDisk(text::trailingDotOrBlank, ".txt", ".log ")},
                    {}},
        RequestCase{"LoneDot",
                    "C:\\data\\a.txt",
                    ".",
                    {},
                    {changedOnDisk(text::trailingDotOrBlank, ".txt", ".")},
                    {}},
        // Would be the case-only route, renaming nothing on disk.
        RequestCase{"OldExtensionWithTrailingDot",
                    "C:\\data\\a.txt",
                    ".txt.",
                    {},
                    {changedOnDisk(text::trailingDotOrBlank, ".txt", ".txt.")},
                    {}},
        RequestCase{"TrailingDotWithoutLeadingDot",
                    "C:\\data\\a.txt",
                    "log.",
                    {},
                    {changedOnDisk(text::trailingDotOrBlank, ".txt", "log.")},
                    {}},
        RequestCase{"BlankInsideIsKept",
                    "C:\\data\\a.txt",
                    ".l g",
                    {},
                    {done},
                    {"C:\\data\\a.txt > C:\\data\\a.l g"}},
        RequestCase{"ControlCharacter",
                    "C:\\data\\a.txt",
                    ".l\x01g",
                    {},
                    {changedOnDisk(text::controlCharacter, ".txt", ".l\x01g")},
                    {}},
        RequestCase{"ControlCharacterAtTheEnd",
                    "C:\\data\\a.txt",
                    ".log\x1f",
                    {},
                    {changedOnDisk(text::controlCharacter, ".txt", ".log\x1f")},
                    {}},
        RequestCase{"ControlCharacterAndTrailingDot",
                    "C:\\data\\a.txt",
                    ".\x0dlog.",
                    {},
                    {changedOnDisk(text::controlCharacter, ".txt", ".\x0dlog.")},
                    {}},
        RequestCase{"TabStillNamedAsForbidden",
                    "C:\\data\\a.txt",
                    ".\tlog.",
                    {},
                    {forbidden(fakeLine(text::tabName))},
                    {}},
        RequestCase{"DoubleByteLastCharacter",
                    "C:\\data\\a.txt",
                    "." + so,
                    {},
                    {done},
                    {"C:\\data\\a.txt > C:\\data\\a." + so}},
        RequestCase{"SameExtension", "C:\\data\\a.txt", ".txt", {}, {sameExt(".txt", ".txt")}, {}},
        RequestCase{"OtherLetterCase",
                    "C:\\data\\a.txt",
                    ".TXT",
                    {},
                    {done},
                    {"C:\\data\\a.txt > C:\\data\\a.TXT"}},
        RequestCase{
            "EmptyExtensionWithoutOldExt", "C:\\data\\README", "", {}, {sameExt("", "")}, {}},
        RequestCase{"EmptyExtensionWithOldExt",
                    "C:\\data\\a.txt",
                    "",
                    {answerYes},
                    {done},
                    {"C:\\data\\a.txt > C:\\data\\a"}},
        RequestCase{"NoLeadingDotYes",
                    "C:\\data\\a.txt",
                    "log",
                    {answerYes},
                    {done},
                    {"C:\\data\\a.txt > C:\\data\\alog"}},
        RequestCase{"NoLeadingDotNo", "C:\\data\\a.txt", "log", {answerNo}, {abandoned}, {}},
        RequestCase{
            "NoLeadingDotQuestionNotShown", "C:\\data\\a.txt", "log", {0}, {abandoned}, {}}),
    [](const testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

// An extension without its dot is put right after the name, and the plan's
// question names what the entry will be called.
TEST(NoLeadingDot, ThePlanNamesWhatTheEntryWillBeCalled) {
    AppState state = makeEngineState();
    const std::vector<std::pair<std::string, std::string>> table = {
        {"C:\\data\\a.txt", "txt"},    {"C:\\data\\README", "md"},
        {"C:\\data\\photos.2019", ""}, {"C:\\data\\" + hyo + ".txt", "log"},
        {"C:\\data\\a.b.txt", "_old"},
    };
    // Matches the table by position. The new extension replaces the last one alone: a.b.txt with
    // _old gives a.b_old, and README, which has none to lose, gives READMEmd.
    const std::vector<std::string> names = {"atxt", "READMEmd", "photos", hyo + "log", "a.b_old"};
    FakeFileSystem files;
    FakeUi ui;
    for (const auto& [entry, ext] : table)
        files.addFile(entry);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const EngineContext cx = engineContext(state, files, ui);
        // Built anew for each row, so that no target depends on names looked up for an earlier
        // one.
        ProbedNames probed(cx);
        const Plan plan = planRenames(files, probed, {table[i].first}, table[i].second);
        // Stops the test here if the plan is empty, because target(0) below needs an entry.
        ASSERT_EQ(plan.size(), 1u) << table[i].first;
        EXPECT_EQ(pathName(plan.target(0)), names[i]) << table[i].first;
    }
}

// The table puts the shown form beside each character; it differs from the character for the tab
// alone.
TEST_F(EngineRequest, ReportsEachForbiddenCharacter) {
    const std::vector<std::pair<std::string, std::string>> table = {
        {"\\", "\\"}, {"/", "/"}, {":", ":"}, {"*", "*"}, {"?", "?"},
        {"\"", "\""}, {"<", "<"}, {">", ">"}, {"|", "|"}, {"\t", fakeLine(text::tabName)}};
    for (const auto& [c, shown] : table) {
        // Boxes pile up from run to run, so without this the second row would be compared with two
        // boxes.
        ui.boxes.clear();
        // The character stands between two letters, which keeps the rules for the start and the
        // end of an extension out of play.
        run("C:\\data\\a.txt", ".a" + c + "b");
        EXPECT_EQ(ui.boxes, std::vector<Box>{forbidden(shown)}) << "character " << c;
    }
    EXPECT_TRUE(files.renames.empty());
}

TEST_F(EngineRequest, AFolderRequestLeavesTheFolderSoItCanBeRenamed) {
    // Starts inside the very folder to be renamed. Windows does not rename a folder while it is a
    // process's current one, so the engine has to step out before the rename.
    files.currentFolder = "C:\\data\\photos";
    run("C:\\data\\photos", ".old");
    EXPECT_EQ(files.currentFolder, "C:\\k");
    // The file is found under the new name, which shows that the folder moved with its content.
    EXPECT_TRUE(files.isFile("C:\\data\\photos.old\\p.jpg"));
}

} // namespace
