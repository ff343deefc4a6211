/*
 * Checks the way from a raw command line to the text of the path field: cutting off the program's
 * name, splitting the rest into arguments, accepting a single path, and joining several. The
 * single-path cases run on a fake with fixed answers that logs its folder changes; the cases with
 * several paths use the shared fake file system, filled with files and folders. Tables of named
 * cases feed the parameterised tests, and each case gets a fresh fixture, so a folder change in
 * one cannot reach the next. The split table serves twice, once as bytes and once as wide text.
 */
#include "core/intake/command_line.h"
#include "core/app/text_catalogue.h"
#include "core/app/text_lines.h"
#include "core/files/file_system.h"
#include "core/text/path_parts.h"
#include "core/text/utf.h"

#include "tests/unit/fake_file_system.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace kaeru;

namespace {

// Answers the three start-up queries from fixed tables and records folder changes.
class IntakeFileSystem : public FileSystem {
  public:
    // A path listed with size 0 is an empty file that stands there, which is not the same as a
    // path left out of the map.
    std::map<std::string, long long> sizes;
    std::map<std::string, int> folderCounts;
    std::vector<std::string> enterable;
    // Holds the successful changes in their order. fullPath also reads it to tell whether the
    // folder has moved yet.
    std::vector<std::string> changes;

    // A path that is not listed gives -1, which keeps a missing file apart from an empty one:
    // C:\empty.txt gives 0 and is accepted, C:\nothing.txt gives -1 and is refused.
    long long probeSize(const std::string& p) override {
        auto it = sizes.find(p);
        return it == sizes.end() ? -1 : it->second;
    }
    // The text is looked up as it stands and no wildcard is expanded here: C:\ph* counts one
    // folder because the table holds that very text. An unlisted text counts none.
    int countFolders(const std::string& p) override {
        auto it = folderCounts.find(p);
        return it == folderCounts.end() ? 0 : it->second;
    }
    // The step up, ..\, succeeds from anywhere; another path has to equal an entry of enterable
    // letter for letter.
    bool changeFolder(const std::string& p) override {
        bool ok = p == "..\\";
        for (const auto& e : enterable)
            ok = ok || e == p;
        // A refused change leaves no trace, so a folder that cannot be entered, such as C:\locked,
        // is expected with an empty list.
        if (ok) changes.push_back(p);
        return ok;
    }
    // Resolves against the folder the intake started in, C:\k; a text
    // resolved after a change of folder would come out different.
    std::string fullPath(const std::string& p) override {
        // A colon in second place marks a path that already has its drive, and it comes back
        // unchanged, so C:\k\..\data keeps its two dots.
        if (p.size() >= 2 && p[1] == ':') return p;
        return (changes.empty() ? "C:\\k\\" : "C:\\moved\\") + p;
    }
    // The overrides from here on give fixed answers and use none of the tables.
    bool rename(const std::string&, const std::string&) override { return false; }
    std::vector<std::string> listNames(const std::string&, EntryKind,
                                       std::vector<std::string>*) override {
        return {};
    }
    bool sameEntry(const std::string&, const std::string&) override { return false; }
    bool identify(const std::string&, EntryId&) override { return false; }
    bool eachFolderEntry(const std::string&, const TakeEntry&, const TakeEntry*) override {
        return false;
    }
    bool examine(const std::string&, FolderEntry&) override { return false; }
    bool indexSurvivesRename(const std::string&) override { return true; }
    bool exists(const std::string&) override { return false; }
    std::string storedName(const std::string&) override { return {}; }
    bool writeFile(const std::string&, const std::string&) override { return false; }
    bool appendFile(const std::string&, const std::string&) override { return false; }
    bool readFile(const std::string&, std::string&, std::size_t) override { return false; }
    bool removeFile(const std::string&) override { return false; }
};

// One row of the table. An empty accepted means that the argument is refused, and changes lists
// the folder changes expected on the way. The name becomes part of the test's name, so it must be
// unique and hold only letters and digits.
struct IntakeCase {
    const char* name;
    std::string arguments;
    std::string accepted;
    std::vector<std::string> changes;
};

class CommandLineIntake : public testing::TestWithParam<IntakeCase> {
  protected:
    IntakeFileSystem files;

    // C:\ph* is listed both as one folder and as one that can be entered, so neither table
    // explains its refusal: the wildcard in the text has to be the reason.
    void SetUp() override {
        files.sizes = {{"C:\\my files\\a.txt", 12}, {"C:\\empty.txt", 0}, {"rel.txt", 3}};
        files.folderCounts = {{"C:\\photos", 1}, {"C:\\ph*", 1},  {"C:\\p?otos", 1},
                              {"C:\\locked", 1}, {"C:\\dup*", 2}, {"sub", 1},
                              {"..\\data", 1}};
        // Relative folders stand here in their resolved form, while the counts above go by the
        // text as typed: sub is counted as sub but entered as C:\k\sub.
        files.enterable = {"C:\\photos", "C:\\k\\sub", "C:\\k\\..\\data", "C:\\ph*"};
    }
};

// An accepted folder leaves two changes, into it and back up by ..\, so the test sees both that it
// was tried and that it was left again. Files and refused texts leave none.
TEST_P(CommandLineIntake, AcceptsOnlyAReadableFileOrOneEnterableFolder) {
    const IntakeCase& c = GetParam();
    EXPECT_EQ(takeCommandLinePath(c.arguments, files), c.accepted);
    EXPECT_EQ(files.changes, c.changes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineIntake,
    testing::Values(
        IntakeCase{"QuotedPathWithBlanks", "\"C:\\my files\\a.txt\"", "C:\\my files\\a.txt", {}},
        IntakeCase{"LeadingQuoteOnly", "\"C:\\my files\\a.txt", "", {}},
        IntakeCase{"SingleQuote", "\"", "", {}},
        IntakeCase{"TwoDroppedPaths", "\"C:\\my files\\a.txt\" C:\\empty.txt", "", {}},
        IntakeCase{"ZeroByteFile", "C:\\empty.txt", "C:\\empty.txt", {}},
        IntakeCase{"Empty", "", "", {}},
        IntakeCase{"Folder", "C:\\photos", "C:\\photos", {"C:\\photos", "..\\"}},
        IntakeCase{"FolderWithTrailingBackslash", "C:\\photos\\", "", {}},
        IntakeCase{"DriveRoot", "C:\\", "", {}},
        IntakeCase{"MissingPath", "C:\\nothing.txt", "", {}},
        IntakeCase{"RelativeFile", "rel.txt", "C:\\k\\rel.txt", {}},
        IntakeCase{"RelativeFolder", "sub", "C:\\k\\sub", {"C:\\k\\sub", "..\\"}},
        IntakeCase{
            "RelativeFolderUpwards", "..\\data", "C:\\k\\..\\data", {"C:\\k\\..\\data", "..\\"}},
        IntakeCase{"WildcardMatchingOneFolder", "C:\\ph*", "", {}},
        IntakeCase{"QuestionMarkMatchingOneFolder", "C:\\p?otos", "", {}},
        IntakeCase{"FolderThatCannotBeEntered", "C:\\locked", "", {}},
        IntakeCase{"WildcardMatchingTwoFolders", "C:\\dup*", "", {}}),
    [](const testing::TestParamInfo<IntakeCase>& info) { return info.param.name; });

} // namespace

// The name ends at a blank, or at its closing quote if it is quoted, so the blank in Program Files
// does not end it. One blank after it goes and a second one stays: with two blanks before two, the
// result is a blank and two. A line with nothing after the name gives an empty text.
TEST(CommandLineArguments, SkipsTheProgramNameAndOneBlank) {
    EXPECT_EQ(commandLineArguments("kaeru.exe C:\\a.txt"), "C:\\a.txt");
    EXPECT_EQ(commandLineArguments("\"C:\\Program Files\\kaeru.exe\" \"C:\\a b.txt\""),
              "\"C:\\a b.txt\"");
    EXPECT_EQ(commandLineArguments("kaeru.exe  two"), " two");
    EXPECT_EQ(commandLineArguments("kaeru.exe"), "");
    EXPECT_EQ(commandLineArguments("\"C:\\k\\kaeru.exe\""), "");
}

// A tab ends the name just as a blank does. The yen sign U+00A5 has to come through as that same
// unit.
TEST(CommandLineArguments, TheWideCommandLineIsCutTheSameWay) {
    EXPECT_EQ(commandLineArguments(std::wstring(L"\"C:\\k k\\kaeru.exe\" \"Z:\\a\u00A5b.txt\"")),
              L"\"Z:\\a\u00A5b.txt\"");
    EXPECT_EQ(commandLineArguments(std::wstring(L"kaeru.exe\tx")), L"x");
    EXPECT_EQ(commandLineArguments(std::wstring(L"kaeru.exe")), L"");
}

// ------------------------------------------------- several paths at once

namespace {

// 表 and ソ end in the byte of a backslash in code page 932 (95 5C, 83 5C).
const std::string hyo = "表";
const std::string so = "ソ";
const std::string camera = "📷"; // two code units in UTF-16

// The parts are the arguments with their quoting taken off; an empty pair of quotes still counts
// as a part.
struct SplitCase {
    const char* name;
    std::string arguments;
    std::vector<std::string> parts;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name where it
// would otherwise dump the bytes of the struct.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(CommandLineSplit, AsWindowsSplitsIt) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(splitArguments(c.arguments), c.parts);
}

// The same text as a wide one, unit for unit its UTF-16.
std::wstring wideOf(const std::string& text) {
    // Each UTF-16 unit becomes one wchar_t, so the camera takes two elements even where wchar_t is
    // wider than 16 bits.
    const std::u16string units = utf16Of(text);
    return std::wstring(units.begin(), units.end());
}

// The expected parts are converted from the same row, so a new case covers both overloads without
// a second table.
TEST_P(CommandLineSplit, TheWideTextSplitsTheSameWay) {
    const SplitCase& c = GetParam();
    std::vector<std::wstring> wide;
    for (const std::string& part : c.parts)
        wide.push_back(wideOf(part));
    EXPECT_EQ(splitArguments(wideOf(c.arguments)), wide);
}

// Backslashes are special only right before a quote, where each pair becomes one: C:\\"my
// files"\a.txt gives C:\my files\a.txt. One left over outside quotes makes the quote part of the
// text, so a\"b gives a"b. Inside quotes it stays and the quote still closes: the three in "c\\\"
// give c\\, one from the pair and the odd one.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineSplit,
    testing::Values(
        SplitCase{"Unquoted", "C:\\a.txt C:\\b.txt", {"C:\\a.txt", "C:\\b.txt"}},
        // Explorer quotes only the paths that hold blanks.
        SplitCase{"QuotedWithBlanks",
                  "\"C:\\my files\\a.txt\" C:\\b.txt \"C:\\x y\\c d.txt\"",
                  {"C:\\my files\\a.txt", "C:\\b.txt", "C:\\x y\\c d.txt"}},
        SplitCase{"RunsOfBlanksAndTabs", "  a \t  b\t", {"a", "b"}}, SplitCase{"Nothing", "", {}},
        SplitCase{"OnlyBlanks", "  \t ", {}},
        SplitCase{"EmptyParts", "a \"\" b \"\"", {"a", "", "b", ""}},
        SplitCase{"QuotesInsideAnArgument", "C:\\\\\"my files\"\\a.txt", {"C:\\my files\\a.txt"}},
        SplitCase{"BackslashesNotBeforeAQuoteStay",
                  "C:\\\\a\\ \\\\server\\s",
                  {"C:\\\\a\\", "\\\\server\\s"}},
        SplitCase{"EvenBackslashesBeforeAQuote", "\"C:\\dir\\\\\" x", {"C:\\dir\\", "x"}},
        SplitCase{"OddBackslashesOutsideQuotesQuoteTheQuote", "a\\\"b c", {"a\"b", "c"}},
        // No name holds a double quote: inside quotes a backslash before one
        // is the name's, and the quote closes (Explorer quotes a root so).
        SplitCase{"ABackslashBeforeAClosingQuoteStaysAndCloses",
                  "\"Z:\\\" \"Z:\\d\\a.txt\" \"C:\\my dir\\\" b",
                  {"Z:\\", "Z:\\d\\a.txt", "C:\\my dir\\", "b"}},
        SplitCase{"ThreeBackslashesBeforeAClosingQuote", "\"c\\\\\\\" d", {"c\\\\", "d"}},
        SplitCase{"AnUnclosedQuoteRunsToTheEnd", "\"a b", {"a b"}},
        // A character before a quote escapes nothing and doubles nothing.
        SplitCase{"HyoAndSoBeforeAQuote",
                  "\"C:\\" + so + "\" \"C:\\x y\\" + hyo + "\" C:\\" + hyo + "\\a.txt",
                  {"C:\\" + so, "C:\\x y\\" + hyo, "C:\\" + hyo + "\\a.txt"}},
        SplitCase{
            "SoBeforeBackslashesAndAQuote", "\"C:\\" + so + "\\\\\" b", {"C:\\" + so + "\\", "b"}},
        SplitCase{"SoThenABackslashBeforeAClosingQuote",
                  "\"C:\\" + so + "\\\" b",
                  {"C:\\" + so + "\\", "b"}},
        SplitCase{"CameraBeforeAQuoteAndInBlanks",
                  "\"C:\\x y\\" + camera + "\" " + camera + ".jpeg \"" + camera + " " + camera +
                      "\"",
                  {"C:\\x y\\" + camera, camera + ".jpeg", camera + " " + camera}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

// The whole is the command line after the program's name, and field is the text expected in the
// path field, empty when nothing was taken.
struct TextCase {
    const char* name;
    std::string whole;
    std::string field;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineText : public testing::TestWithParam<TextCase> {
  protected:
    kaeru::testing_support::FakeFileSystem files;

    void SetUp() override {
        files.addFile("C:\\d\\a.txt");
        files.addFile("C:\\d\\b.txt");
        files.addFile("C:\\my files\\c d.txt");
        files.addFile("C:\\d\\a.txt b.txt"); // a name that is also two names
        files.addFolder("C:\\d\\pics");
        files.addFile("C:\\" + hyo + "\\" + so + ".txt");
        files.addFolder("C:\\k");
        // Relative arguments resolve from here: ..\d\a.txt goes up from C:\k and becomes
        // C:\d\a.txt.
        files.currentFolder = "C:\\k";
    }
};

// The test passes the whole text beside its parts because the parts alone cannot show that
// C:\d\a.txt b.txt is one name with a blank in it.
TEST_P(CommandLineText, WhatThePathFieldShows) {
    const TextCase& c = GetParam();
    EXPECT_EQ(takeCommandLineText(c.whole, splitArguments(c.whole), files), c.field);
}

// Two or more paths found are each quoted and joined by a blank; a single one found is shown bare,
// even if others were dropped. A lone argument is judged as it was written: splitting the one with
// only a leading quote gives C:\d\a.txt, which stands there, yet the field stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineText,
    testing::Values(
        TextCase{"TwoUnquoted", "C:\\d\\a.txt C:\\d\\b.txt", "\"C:\\d\\a.txt\" \"C:\\d\\b.txt\""},
        TextCase{"QuotedWithBlanksAndAFolder", "\"C:\\my files\\c d.txt\" C:\\d\\pics",
                 "\"C:\\my files\\c d.txt\" \"C:\\d\\pics\""},
        TextCase{"RelativeOnesResolved", "..\\d\\a.txt ..\\d\\b.txt",
                 "\"C:\\d\\a.txt\" \"C:\\d\\b.txt\""},
        TextCase{"CodePageNames", "C:\\" + hyo + "\\" + so + ".txt C:\\d\\a.txt",
                 "\"C:\\" + hyo + "\\" + so + ".txt\" \"C:\\d\\a.txt\""},
        // The whole text naming an entry stays one path, unquoted blanks too.
        TextCase{"TheWholeTextNamesOne", "C:\\d\\a.txt b.txt", "C:\\d\\a.txt b.txt"},
        TextCase{"TheWholeQuotedPath", "\"C:\\my files\\c d.txt\"", "C:\\my files\\c d.txt"},
        // Blanks around the one path are the command line's, not the name's:
        // a launcher may put one after the quoted path, or two after the
        // program's name.
        TextCase{"TheWholeQuotedPathWithABlankAfter", "\"C:\\my files\\c d.txt\" ",
                 "C:\\my files\\c d.txt"},
        TextCase{"OnePathAfterTwoBlanks", " C:\\d\\a.txt", "C:\\d\\a.txt"},
        TextCase{"OnlyOneNamesAnything", "C:\\d\\a.txt C:\\gone.txt", "C:\\d\\a.txt"},
        TextCase{"MissingOnesLeftOut", "C:\\gone.txt C:\\d\\a.txt C:\\d\\b.txt",
                 "\"C:\\d\\a.txt\" \"C:\\d\\b.txt\""},
        TextCase{"AFolderWithATrailingSeparatorLeftOut", "C:\\d\\pics\\ C:\\d\\a.txt",
                 "C:\\d\\a.txt"},
        // A root quoted as Explorer quotes it is left out; the file is taken.
        TextCase{"ADriveRootQuotedBeforeAFile", "\"C:\\\" \"C:\\d\\a.txt\"", "C:\\d\\a.txt"},
        TextCase{"NothingNamed", "C:\\gone.txt C:\\also.txt", ""},
        // As before: a leading quote alone keeps the one path from naming anything.
        TextCase{"OneArgumentWithALeadingQuote", "\"C:\\d\\a.txt", ""}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// An argument the caller could not convert comes empty: the others are taken.
TEST(CommandLineTextRefused, AnArgumentThatCouldNotBeTakenLeavesTheRest) {
    kaeru::testing_support::FakeFileSystem files;
    files.addFile("C:\\d\\a.txt");
    files.addFile("C:\\d\\b.txt");
    // The whole text is empty here, so the parts alone decide. An empty part is passed over in
    // first place as well as between two others.
    EXPECT_EQ(takeCommandLineText("", {"", "C:\\d\\a.txt"}, files), "C:\\d\\a.txt");
    EXPECT_EQ(takeCommandLineText("", {"C:\\d\\a.txt", "", "C:\\d\\b.txt"}, files),
              "\"C:\\d\\a.txt\" \"C:\\d\\b.txt\"");
}

} // namespace
