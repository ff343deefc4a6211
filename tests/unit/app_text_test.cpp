/*
 * Checks how a text resource becomes the texts and paths the program works with. The resource is
 * cut into lines, a catalogue gives them by index beside texts it holds itself, and setTextState
 * puts the title and the places of the program's own files into an AppState. A table of values
 * then checks that only a Japanese locale is let through. The tests build their resources as plain
 * strings, so a line's position in the string decides which text it becomes.
 */
#include "core/app/app_state.h"
#include "core/app/locale_rule.h"
#include "core/app/text_catalogue.h"
#include "core/app/text_lines.h"
#include "core/text/path_parts.h"

#include "tests/unit/engine_state.h"

#include <gtest/gtest.h>

using namespace kaeru;
using kaeru::testing_support::fakeLine;

TEST(TextLines, SplitsAtCarriageReturns) {
    TextLines lines("a\r\nb\rc\nd\r\n\r\nlast");
    EXPECT_EQ(lines.line(0), "a");
    EXPECT_EQ(lines.line(1), "b");
    EXPECT_EQ(lines.line(2), "c\nd"); // a lone line feed does not end a line
    EXPECT_EQ(lines.line(3), "");
    EXPECT_EQ(lines.line(4), "last"); // no carriage return at the end: read whole
    EXPECT_EQ(lines.line(5), "");     // past the end
    EXPECT_EQ(lines.line(999), "");
}

TEST(TextCatalogue, EmptyTextGivesEmptyLinesAndTheHeldTexts) {
    const TextCatalogue t("");
    EXPECT_EQ(t[text::pathPrompt], "");
    // The resource is empty, so this caption can only come from the catalogue itself.
    EXPECT_EQ(t[text::browseCaption], ">");
    EXPECT_STREQ(parentFolder, "..\\");
    EXPECT_TRUE(t[text::textCount].empty()); // past the last name
    EXPECT_TRUE(t[999].empty());
}

TEST(TextCatalogue, GivesEachLineAndEachHeldText) {
    std::string resource;
    for (std::size_t i = 0; i < text::lineCount; ++i)
        resource += fakeLine(i) + "\r\n";
    const TextCatalogue t(resource);
    for (std::size_t i = 0; i < text::lineCount; ++i)
        EXPECT_EQ(t[i], fakeLine(i)) << i;
    EXPECT_EQ(t[text::statusPrefix], "　");
    EXPECT_EQ(t[text::statusPrefix], t[text::newNameIndent]);
    EXPECT_EQ(t[text::openBracket] + t[text::closeBracket] + t[text::arrow], "［］→");
    EXPECT_EQ(t[text::renamedMark] + t[text::failedMark], "○×");
    EXPECT_EQ(t[text::panelFontFace], "ＭＳ ゴシック");
    EXPECT_EQ(t[text::allFilesFilter], "すべてのファイル (*.*)");
    EXPECT_EQ(t[text::errorStopTitle], "実行時エラー");
    // The error stop reads its title before the resource is decoded.
    EXPECT_EQ(TextCatalogue()[text::errorStopTitle], t[text::errorStopTitle]);
}

// The report and the journal lie in the program folder, with one separator
// before their names also at a drive root.
struct OwnFilesCase {
    const char* folder;
    const char* inFolder; // the folder with its separator, as the names follow it
};

class OwnFilesPlaces : public testing::TestWithParam<OwnFilesCase> {};

TEST_P(OwnFilesPlaces, AreInTheProgramFolder) {
    std::string resource;
    // Only three file names are filled in. The other lines stay empty but still need their line
    // ends, or the names would slip to a lower index.
    for (std::size_t i = 0; i < text::lineCount; ++i)
        resource += (i == text::reportFileName         ? "r.txt"
                     : i == text::journalFileName      ? "j.txt"
                     : i == text::outdatedMarkFileName ? "m.txt"
                                                       : "") +
                    std::string("\r\n");
    AppState s;
    const std::string folder = GetParam().folder;
    const std::string inFolder = GetParam().inFolder;
    setTextState(s, resource, folder, "C:\\k\\kaeru.exe");
    EXPECT_EQ(s.ownFiles.folder, folder);
    EXPECT_EQ(s.ownFiles.programFile, "C:\\k\\kaeru.exe");
    EXPECT_EQ(s.ownFiles.report, inFolder + "r.txt");
    EXPECT_EQ(s.ownFiles.journal, inFolder + "j.txt");
    EXPECT_EQ(s.ownFiles.outdatedMark, inFolder + "m.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Folders, OwnFilesPlaces,
    testing::Values(OwnFilesCase{"C:\\Program Files\\kaeru", "C:\\Program Files\\kaeru\\"},
                    OwnFilesCase{"D:\\", "D:\\"},
                    // 表 ends in the byte of a backslash in code page 932.
                    OwnFilesCase{"C:\\表", "C:\\表\\"}, OwnFilesCase{"C:\\📷", "C:\\📷\\"},
                    OwnFilesCase{"\\\\server\\share", "\\\\server\\share\\"}));

TEST(AppState, StartUpValues) {
    AppState s;
    setTextState(s, "Title\r\nprompt\r\n", "C:\\k");
    EXPECT_EQ(s.pass.foregroundWindow, -1);
    EXPECT_FALSE(s.pass.leftButtonDown);
    EXPECT_EQ(s.lastForeground, -1);
    EXPECT_EQ(s.passesSincePause, 0);
    // The title is the first line of the resource. The second line does not end up in pathText,
    // which starts empty.
    EXPECT_EQ(s.title, "Title");
    EXPECT_TRUE(s.pathText.empty());
}

struct LocaleCase {
    const char* language;
    unsigned a, b, c, d;
    bool japanese;
};

class LocaleGate : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleGate, OnlyAllJapaneseValuesPass) {
    const LocaleCase& c = GetParam();
    EXPECT_EQ(isJapaneseLocale({c.language, c.a, c.b, c.c, c.d}), c.japanese);
}

// Each refused row differs from the first one in a single value, so a value that is no longer
// checked shows up as a failure of its own rows.
INSTANTIATE_TEST_SUITE_P(Values, LocaleGate,
                         testing::Values(LocaleCase{"0411", 1041, 1041, 1041, 1041, true},
                                         LocaleCase{"411", 1041, 1041, 1041, 1041, true},
                                         LocaleCase{"0411x", 1041, 1041, 1041, 1041,
                                                    true}, // reading stops at x
                                         LocaleCase{"0409", 1041, 1041, 1041, 1041, false},
                                         LocaleCase{"", 1041, 1041, 1041, 1041, false},
                                         LocaleCase{"0411", 1033, 1041, 1041, 1041, false},
                                         LocaleCase{"0411", 1041, 1033, 1041, 1041, false},
                                         LocaleCase{"0411", 1041, 1041, 1033, 1041, false},
                                         LocaleCase{"0411", 1041, 1041, 1041, 1033, false}));

// Digits are read in base ten up to the first other character: "0411" gives 411, not the
// hexadecimal value 1041, and the A in "04A1" ends the number at 4. Without a digit in front the
// result is 0.
TEST(LocaleGate, LeadingDecimal) {
    EXPECT_EQ(leadingDecimal("0411"), 411);
    EXPECT_EQ(leadingDecimal("04A1"), 4);
    EXPECT_EQ(leadingDecimal("x411"), 0);
}
