#include "core/engine/extension_change.h"
#include "core/engine/request_validation.h"

#include "tests/unit/engine_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru;
using namespace kaeru::testing_support;

namespace {

const Box notFound{fakeLine(text::pathNotFound), "", styleOk};
const Box done{fakeLine(text::runFinished), "", styleOk};
const Box abandoned{fakeLine(text::changeCancelled), "", styleOk};

Box forbidden(const std::string& shown) {
    return {fakeLine(text::invalidCharWarning), fakeLine(text::invalidCharTitle) + lb + shown + rb,
            styleOk};
}
Box sameExt(const std::string& oldExt, const std::string& newExt) {
    return {fakeLine(text::sameExtension), lb + oldExt + rb + arrow + lb + newExt + rb, styleOk};
}
// Refused because the file system would drop the end of the name (28) or
// refuse it (29).
Box changedOnDisk(std::size_t line, const std::string& oldExt, const std::string& newExt) {
    return {fakeLine(line), lb + oldExt + rb + arrow + lb + newExt + rb, styleOk};
}
// The question names what the entry will be called.
Box noDot(const std::string& oldExt, const std::string& newExt, const std::string& newName) {
    return {fakeLine(text::noLeadingDot) + "\r\n" + fakeLine(text::goOnAnyway) + "\r\n" +
                fakeLine(text::nameAfterChange) + newName,
            lb + oldExt + rb + arrow + lb + newExt + rb, styleYesNo};
}

// The program's folder is current when the first request starts.
class EngineRequest : public EngineTest {
  protected:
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

struct RequestCase {
    const char* name;
    std::string path;
    std::string newExt;
    std::vector<int> answers;
    std::vector<Box> boxes;
    std::vector<std::string> renames;
    std::string currentFolder;
};

void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.name;
}

class EngineRequests : public EngineRequest, public testing::WithParamInterface<RequestCase> {};

TEST_P(EngineRequests, ShowsTheNoticesAndRenamesTheNamedEntry) {
    const RequestCase& c = GetParam();
    ui.answers.assign(c.answers.begin(), c.answers.end());
    run(c.path, c.newExt);

    EXPECT_EQ(ui.boxes, c.boxes);
    EXPECT_EQ(files.renames, c.renames);
    EXPECT_EQ(files.currentFolder, c.currentFolder);
    EXPECT_TRUE(ui.answers.empty());
    // Only a completed run clears the fields.
    const bool completed = !c.boxes.empty() && c.boxes.back() == done;
    EXPECT_EQ(state.pathText, completed ? "" : c.path);
    EXPECT_EQ(state.newExtText, completed ? "" : c.newExt);
    EXPECT_EQ(ui.resets, completed ? std::vector<std::string>{fakeLine(text::pathPrompt)}
                                   : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineRequests,
    testing::Values(
        RequestCase{"File",
                    "C:\\data\\a.txt",
                    ".log",
                    {},
                    {done},
                    {"C:\\data\\a.txt > C:\\data\\a.log"},
                    "C:\\data"},
        RequestCase{"FileWithoutExtension",
                    "C:\\data\\README",
                    ".txt",
                    {},
                    {done},
                    {"C:\\data\\README > C:\\data\\README.txt"},
                    "C:\\data"},
        RequestCase{"BareFileName",
                    "rel.txt",
                    ".log",
                    {},
                    {done},
                    {"C:\\k\\rel.txt > C:\\k\\rel.log"},
                    "C:\\k"},
        RequestCase{"RelativeFileWithFolderPart",
                    "sub\\b.txt",
                    ".log",
                    {},
                    {done},
                    {"C:\\k\\sub\\b.txt > C:\\k\\sub\\b.log"},
                    "C:\\k\\sub"},
        RequestCase{"RelativeFileThroughParent",
                    "..\\data\\a.txt",
                    ".log",
                    {},
                    {done},
                    {"C:\\data\\a.txt > C:\\data\\a.log"},
                    "C:\\data"},
        RequestCase{
            "DoubleByteFolderAndName",
            "C:\\data\\" + hyo + "\\" + so + ".txt",
            ".log",
            {},
            {done},
            {"C:\\data\\" + hyo + "\\" + so + ".txt > C:\\data\\" + hyo + "\\" + so + ".log"},
            "C:\\data\\" + hyo},
        RequestCase{"Folder",
                    "C:\\data\\photos",
                    ".old",
                    {},
                    {done},
                    {"C:\\data\\photos > C:\\data\\photos.old"},
                    "C:\\data"},
        RequestCase{
            "RelativeFolder", "sub", ".bak", {}, {done}, {"C:\\k\\sub > C:\\k\\sub.bak"}, "C:\\k"},
        RequestCase{"FolderWithExtension",
                    "C:\\data\\photos.2019",
                    ".2019",
                    {},
                    {sameExt(".2019", ".2019")},
                    {},
                    "C:\\data"},
        RequestCase{"MissingPath", "C:\\data\\none.txt", ".log", {}, {notFound}, {}, "C:\\k"},
        RequestCase{"EmptyPath", "", ".log", {}, {notFound}, {}, "C:\\k"},
        RequestCase{"TrailingBackslash", "C:\\data\\photos\\", ".old", {}, {notFound}, {}, "C:\\k"},
        RequestCase{"DriveRoot", "C:\\", ".old", {}, {notFound}, {}, "C:\\k"},
        RequestCase{"QuestionMark", "C:\\data\\p?otos", ".old", {}, {notFound}, {}, "C:\\k"},
        RequestCase{"QuestionMarkAtEnd", "C:\\data\\photo?", ".old", {}, {notFound}, {}, "C:\\k"},
        RequestCase{
            "StarMatchingOneFolder", "C:\\data\\pho*s", ".old", {}, {notFound}, {}, "C:\\k"},
        RequestCase{
            "FolderThatCannotBeEntered", "C:\\data\\locked", ".old", {}, {notFound}, {}, "C:\\k"},
        RequestCase{"FileInFolderThatCannotBeEntered",
                    "C:\\data\\locked\\c.txt",
                    ".log",
                    {},
                    {notFound},
                    {},
                    "C:\\k"},
        RequestCase{"FileThatCannotBeOpened",
                    "C:\\data\\unreadable.txt",
                    ".log",
                    {},
                    {notFound},
                    {},
                    "C:\\k"},
        RequestCase{"ForbiddenFirstInTableOrder",
                    "C:\\data\\a.txt",
                    "a|b\\",
                    {},
                    {forbidden("\\")},
                    {},
                    "C:\\data"},
        RequestCase{"ForbiddenTab",
                    "C:\\data\\a.txt",
                    ".t\tb",
                    {},
                    {forbidden(fakeLine(text::tabName))},
                    {},
                    "C:\\data"},
        RequestCase{"ForbiddenInFolderRequest",
                    "C:\\data\\photos",
                    ".o:d",
                    {},
                    {forbidden(":")},
                    {},
                    "C:\\data"},
        RequestCase{"DoubleByteWithTrail5C",
                    "C:\\data\\a.txt",
                    "." + hyo,
                    {},
                    {done},
                    {"C:\\data\\a.txt > C:\\data\\a." + hyo},
                    "C:\\data"},
        RequestCase{"TrailingDot",
                    "C:\\data\\a.txt",
                    ".log.",
                    {},
                    {changedOnDisk(text::trailingDotOrBlank, ".txt", ".log.")},
                    {},
                    "C:\\data"},
        RequestCase{"TrailingBlank",
                    "C:\\data\\a.txt",
                    ".log ",
                    {},
                    {changedOnDisk(text::trailingDotOrBlank, ".txt", ".log ")},
                    {},
                    "C:\\data"},
        RequestCase{"LoneDot",
                    "C:\\data\\a.txt",
                    ".",
                    {},
                    {changedOnDisk(text::trailingDotOrBlank, ".txt", ".")},
                    {},
                    "C:\\data"},
        // Would be the case-only route, renaming nothing on disk.
        RequestCase{"OldExtensionWithTrailingDot",
                    "C:\\data\\a.txt",
                    ".txt.",
                    {},
                    {changedOnDisk(text::trailingDotOrBlank, ".txt", ".txt.")},
                    {},
                    "C:\\data"},
        RequestCase{"TrailingDotWithoutLeadingDot",
                    "C:\\data\\a.txt",
                    "log.",
                    {},
                    {changedOnDisk(text::trailingDotOrBlank, ".txt", "log.")},
                    {},
                    "C:\\data"},
        RequestCase{"BlankInsideIsKept",
                    "C:\\data\\a.txt",
                    ".l g",
                    {},
                    {done},
                    {"C:\\data\\a.txt > C:\\data\\a.l g"},
                    "C:\\data"},
        RequestCase{"ControlCharacter",
                    "C:\\data\\a.txt",
                    ".l\x01g",
                    {},
                    {changedOnDisk(text::controlCharacter, ".txt", ".l\x01g")},
                    {},
                    "C:\\data"},
        RequestCase{"ControlCharacterAtTheEnd",
                    "C:\\data\\a.txt",
                    ".log\x1f",
                    {},
                    {changedOnDisk(text::controlCharacter, ".txt", ".log\x1f")},
                    {},
                    "C:\\data"},
        RequestCase{"ControlCharacterAndTrailingDot",
                    "C:\\data\\a.txt",
                    ".\x0dlog.",
                    {},
                    {changedOnDisk(text::controlCharacter, ".txt", ".\x0dlog.")},
                    {},
                    "C:\\data"},
        RequestCase{"TabStillNamedAsForbidden",
                    "C:\\data\\a.txt",
                    ".\tlog.",
                    {},
                    {forbidden(fakeLine(text::tabName))},
                    {},
                    "C:\\data"},
        RequestCase{"DoubleByteLastCharacter",
                    "C:\\data\\a.txt",
                    "." + so,
                    {},
                    {done},
                    {"C:\\data\\a.txt > C:\\data\\a." + so},
                    "C:\\data"},
        RequestCase{"SameExtension",
                    "C:\\data\\a.txt",
                    ".txt",
                    {},
                    {sameExt(".txt", ".txt")},
                    {},
                    "C:\\data"},
        RequestCase{"OtherLetterCase",
                    "C:\\data\\a.txt",
                    ".TXT",
                    {},
                    {done},
                    {"C:\\data\\a.txt > C:\\data\\a.TXT"},
                    "C:\\data"},
        RequestCase{"EmptyExtensionWithoutOldExt",
                    "C:\\data\\README",
                    "",
                    {},
                    {sameExt("", "")},
                    {},
                    "C:\\data"},
        RequestCase{"EmptyExtensionWithOldExt",
                    "C:\\data\\a.txt",
                    "",
                    {answerYes},
                    {noDot(".txt", "", "a"), done},
                    {"C:\\data\\a.txt > C:\\data\\a"},
                    "C:\\data"},
        RequestCase{"NoLeadingDotYes",
                    "C:\\data\\a.txt",
                    "log",
                    {answerYes},
                    {noDot(".txt", "log", "alog"), done},
                    {"C:\\data\\a.txt > C:\\data\\alog"},
                    "C:\\data"},
        RequestCase{"NoLeadingDotNo",
                    "C:\\data\\a.txt",
                    "log",
                    {answerNo},
                    {noDot(".txt", "log", "alog"), abandoned},
                    {},
                    "C:\\data"},
        RequestCase{"NoLeadingDotQuestionNotShown",
                    "C:\\data\\a.txt",
                    "log",
                    {0},
                    {noDot(".txt", "log", "alog"), abandoned},
                    {},
                    "C:\\data"}),
    [](const testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

TEST(NoLeadingDotQuestion, NamesWhatTheEntryWillBeCalled) {
    const AppState state = makeEngineState();
    const std::vector<std::pair<std::string, std::string>> table = {
        {"C:\\data\\a.txt", "txt"},    {"C:\\data\\README", "md"},
        {"C:\\data\\photos.2019", ""}, {"C:\\data\\" + hyo + ".txt", "log"},
        {"C:\\data\\a.b.txt", "_old"},
    };
    const std::vector<std::string> names = {"atxt", "READMEmd", "photos", hyo + "log", "a.b_old"};
    const std::string question = fakeLine(text::noLeadingDot) + "\r\n" +
                                 fakeLine(text::goOnAnyway) + "\r\n" +
                                 fakeLine(text::nameAfterChange);
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(noLeadingDotQuestion(state, table[i].first, table[i].second), question + names[i])
            << table[i].first;
}

TEST_F(EngineRequest, ReportsEachForbiddenCharacter) {
    const std::vector<std::pair<std::string, std::string>> table = {
        {"\\", "\\"}, {"/", "/"}, {":", ":"}, {"*", "*"}, {"?", "?"},
        {"\"", "\""}, {"<", "<"}, {">", ">"}, {"|", "|"}, {"\t", fakeLine(text::tabName)}};
    for (const auto& [c, shown] : table) {
        ui.boxes.clear();
        run("C:\\data\\a.txt", ".a" + c + "b");
        EXPECT_EQ(ui.boxes, std::vector<Box>{forbidden(shown)}) << "character " << c;
    }
    EXPECT_TRUE(files.renames.empty());
}

TEST_F(EngineRequest, AFolderRequestEndsInTheParentSoTheFolderCanBeRenamed) {
    files.currentFolder = "C:\\data\\photos";
    run("C:\\data\\photos", ".old");
    EXPECT_EQ(files.currentFolder, "C:\\data");
    EXPECT_TRUE(files.isFile("C:\\data\\photos.old\\p.jpg"));
}

} // namespace
