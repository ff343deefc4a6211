/*
 * Checks how paths in UTF-8 are split, joined and compared, with tables of cases that each run
 * through one test body. The samples are chosen so that code reading bytes as code page 932, or
 * taking a character for one UTF-16 unit, would split or fold them wrongly. The splitting tests
 * cover the parts of a path, its containing folder and the way back through joinPath. The folding
 * tests tie foldCase and sameName together, so that both give the same answer on the same names.
 * The last tests cover the roots of network shares and the form in which a program's own path is
 * read.
 */
#include "core/text/path_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru;

namespace {

// 表 and ソ end in 5C, the code of the backslash, in code page 932.
const std::string hyo = "表";
const std::string so = "ソ";
// Two code units in UTF-16, four bytes in UTF-8.
const std::string camera = "📷";
const std::string yoshi = "𠮷";
// e and a combining acute: two characters, its last byte 81, which code page
// 932 would take for the first byte of a pair with what follows.
const std::string eAcute = "e\xCC\x81";
// ā (C4 81) ends in that byte too.
const std::string aMacron = "ā";

// A path and its two ways of being cut: folder with fileName, and base with extension. In each
// case either pair, put together again, gives the whole path, so no character is lost or doubled.
struct PartsCase {
    const char* name;
    std::string path;
    // Keeps its final separator, or the colon of a drive-relative path: C:a.txt has the folder C:
    // here. It is empty for a bare name.
    std::string folder;
    std::string base; // pathWithoutExtension
    std::string fileName;
    // Starts with the dot. A name without a dot has an empty one, while a name that ends in a dot
    // has the dot alone.
    std::string extension;
};

void PrintTo(const PartsCase& c, std::ostream* os) {
    *os << c.name;
}

class PathParts : public testing::TestWithParam<PartsCase> {};

// All four functions run on the same path, so a case also shows that they agree on where the name
// begins and where its last dot is.
TEST_P(PathParts, SplitsByCharacters) {
    const PartsCase& c = GetParam();
    EXPECT_EQ(pathFolder(c.path), c.folder);
    EXPECT_EQ(pathWithoutExtension(c.path), c.base);
    EXPECT_EQ(pathName(c.path), c.fileName);
    EXPECT_EQ(pathExtension(c.path), c.extension);
}

// The extension starts at the last dot after the last separator: C:\v1.2\README has none, since
// its dot belongs to the folder. A leading dot counts too, so .profile is all extension and its
// base ends at the folder. The yen sign is an ordinary character of a name, though Japanese fonts
// may show a backslash that way. Its literals are cut after \xA5 because the b that follows is a
// hexadecimal digit and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathParts,
    testing::Values(
        PartsCase{"FullPath", "C:\\work\\a.b.txt", "C:\\work\\", "C:\\work\\a.b", "a.b.txt",
                  ".txt"},
        PartsCase{"NoDot", "C:\\data\\README", "C:\\data\\", "C:\\data\\README", "README", ""},
        PartsCase{"DotOnlyInFolder", "C:\\v1.2\\README", "C:\\v1.2\\", "C:\\v1.2\\README", "README",
                  ""},
        PartsCase{"LeadingDot", "C:\\home\\.profile", "C:\\home\\", "C:\\home\\", ".profile",
                  ".profile"},
        PartsCase{"TrailingDot", "a.", "", "a", "a.", "."},
        PartsCase{"BareName", "a.txt", "", "a", "a.txt", ".txt"},
        PartsCase{"Slash", "C:/data/a.txt", "C:/data/", "C:/data/a", "a.txt", ".txt"},
        PartsCase{"DriveRelative", "C:a.txt", "C:", "C:a", "a.txt", ".txt"},
        PartsCase{"DriveRoot", "C:\\", "C:\\", "C:\\", "", ""},
        PartsCase{"TrailingSeparator", "C:\\data\\", "C:\\data\\", "C:\\data\\", "", ""},
        PartsCase{"Empty", "", "", "", "", ""},
        PartsCase{"HyoAndSo", "C:\\" + hyo + "\\" + so + ".txt", "C:\\" + hyo + "\\",
                  "C:\\" + hyo + "\\" + so, so + ".txt", ".txt"},
        PartsCase{"NameEndingInSo", "C:\\data\\" + so, "C:\\data\\", "C:\\data\\" + so, so, ""},
        PartsCase{"BareKanjiName", hyo + ".log", "", hyo, hyo + ".log", ".log"},
        PartsCase{"ExtensionEndingInHyo", "C:\\a." + hyo, "C:\\", "C:\\a", "a." + hyo, "." + hyo},
        PartsCase{"Camera", "C:\\" + camera + "\\" + camera + ".jpeg", "C:\\" + camera + "\\",
                  "C:\\" + camera + "\\" + camera, camera + ".jpeg", ".jpeg"},
        PartsCase{"CameraExtension", "C:\\d\\a." + camera, "C:\\d\\", "C:\\d\\a", "a." + camera,
                  "." + camera},
        PartsCase{"YoshiAroundADot", yoshi + "." + yoshi, "", yoshi, yoshi + "." + yoshi,
                  "." + yoshi},
        PartsCase{"CombiningMarkBeforeASeparator", "C:\\" + eAcute + "\\" + eAcute + ".txt",
                  "C:\\" + eAcute + "\\", "C:\\" + eAcute + "\\" + eAcute, eAcute + ".txt", ".txt"},
        PartsCase{"CombiningMarkAfterTheDot", "C:\\d\\a." + eAcute, "C:\\d\\", "C:\\d\\a",
                  "a." + eAcute, "." + eAcute},
        PartsCase{"MacronBeforeASeparator", "C:\\" + aMacron + "\\b.txt", "C:\\" + aMacron + "\\",
                  "C:\\" + aMacron + "\\b", "b.txt", ".txt"},
        PartsCase{"YenSignIsNoSeparator",
                  "C:\\a\xC2\xA5"
                  "b.txt",
                  "C:\\",
                  "C:\\a\xC2\xA5"
                  "b",
                  "a\xC2\xA5"
                  "b.txt",
                  ".txt"}),
    [](const testing::TestParamInfo<PartsCase>& info) { return info.param.name; });

// A path and the folder that holds it, here without the final separator that pathFolder keeps.
struct FolderCase {
    const char* name;
    std::string path;
    std::string folder;
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class ContainingFolder : public testing::TestWithParam<FolderCase> {};

// C:\tools\kaeru.exe gives C:\tools, but C:\kaeru.exe keeps its backslash: C: alone would mean the
// current folder on that drive. A bare name gives an empty folder.
TEST_P(ContainingFolder, DropsTheSeparatorExceptAtADriveRoot) {
    EXPECT_EQ(containingFolder(GetParam().path), GetParam().folder);
}

// Joining the name to its folder again gives the path back: one separator,
// none more at a drive root.
TEST_P(ContainingFolder, JoinedWithItsNameGivesThePathBack) {
    const std::string& path = GetParam().path;
    EXPECT_EQ(joinPath(containingFolder(path), pathName(path)), path);
}

// Its first character has 5C as second byte in code page 932, so that byte would stand inside the
// folder's name and not at its end.
const std::string soft = "ソフト";

INSTANTIATE_TEST_SUITE_P(
    Cases, ContainingFolder,
    testing::Values(FolderCase{"Folder", "C:\\tools\\kaeru.exe", "C:\\tools"},
                    FolderCase{"DriveRoot", "C:\\kaeru.exe", "C:\\"},
                    FolderCase{"FolderEndingInHyo", "C:\\" + hyo + "\\kaeru.exe", "C:\\" + hyo},
                    FolderCase{"FolderEndingInSo", "C:\\" + so + "\\kaeru.exe", "C:\\" + so},
                    FolderCase{"FolderHolding5C", "C:\\" + soft + "\\kaeru.exe", "C:\\" + soft},
                    FolderCase{"FolderEndingInCamera", "C:\\" + camera + "\\kaeru.exe",
                               "C:\\" + camera},
                    FolderCase{"FolderEndingInACombiningMark", "C:\\" + eAcute + "\\kaeru.exe",
                               "C:\\" + eAcute},
                    FolderCase{"NestedFolders", "C:\\" + hyo + "\\" + so + "\\kaeru.exe",
                               "C:\\" + hyo + "\\" + so},
                    FolderCase{"ShareFolder", "\\\\server\\share\\kaeru.exe", "\\\\server\\share"},
                    FolderCase{"BareName", "kaeru.exe", ""}),
    [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

// The result has one piece more than the text has separators, and empty pieces are kept. An empty
// text therefore gives one empty piece, and "a," gives two.
TEST(SplitAt, SplitsAtEachSeparator) {
    EXPECT_EQ(splitAt("\\,/,\t", ','), (std::vector<std::string>{"\\", "/", "\t"}));
    EXPECT_EQ(splitAt(hyo + "\\" + so + "\\" + camera, '\\'),
              (std::vector<std::string>{hyo, so, camera}));
    EXPECT_EQ(splitAt("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(splitAt("a,", ','), (std::vector<std::string>{"a", ""}));
}

} // namespace

namespace {

// Names as Windows compares them: a folder ｋａｅｒｕ is found as ＫＡＥＲＵ.
TEST(FoldCase, FoldsTheLettersWindowsFoldsAndNothingElse) {
    // Folding maps one character to one character, so ß stays and does not become SS. In the last
    // case 95 does not pair with the 5C after it, and the b that follows still becomes B; the
    // closing E9, which would begin a three-byte character, is kept as it is.
    const struct {
        std::string text, folded;
    } cases[] = {
        {"abc.Txt", "ABC.TXT"},
        {"ｋａｅｒｕ", "ＫＡＥＲＵ"},
        {"ａｚ", "ＡＺ"},
        {"αω", "ΑΩ"},
        {"анояё", "АНОЯЁ"},
        {"café.txt", "CAFÉ.TXT"},
        {"ÿž", "ŸŽ"},
        {hyo + so + "能", hyo + so + "能"},
        {"Ａぁ", "Ａぁ"},
        {"straße", "STRAßE"},
        // Each character on its own: e and its mark are not é.
        {eAcute, "E\xCC\x81"},
        {camera + "a" + yoshi, camera + "A" + yoshi},
        // A byte that is no whole character stays as it is.
        {"a\x95\x5C"
         "b\xE9",
         "A\x95\x5C"
         "B\xE9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kaeru::foldCase(c.text), c.folded) << c.text;
        // A name must also count as the same as its own folded form, which ties sameName to the
        // result above.
        EXPECT_TRUE(sameName(c.text, c.folded)) << c.text;
    }
}

// Two names are the same when their characters have the same capital, even if neither is one: ς
// and σ meet in Σ. Composed é and e with a combining mark stay different, and ı is not matched
// with I. Stray bytes are compared by value, so 95 and 96 differ; replacing both with U+FFFD would
// make them equal.
TEST(SameName, ComparesEachCharacterToItsCapital) {
    const struct {
        std::string a, b;
        bool same;
    } cases[] = {
        {"a.txt", "A.TXT", true},
        {"é.txt", "É.txt", true},
        {"ω", "Ω", true},
        {"ｋ", "Ｋ", true},
        {"ς", "σ", true}, // both are Σ
        {"é", eAcute, false},
        {"É", "E\xCC\x81", false},
        {hyo, so, false},
        {camera, yoshi, false},
        {"ß", "SS", false},
        {"ı", "I", false},
        {"a\x95", "A\x95", true},
        {"a\x95", "a\x96", false},
        {"\xEF\xBF\xBD", "\x95\x5C\x5C", false}, // U+FFFD is no stray byte
        {"", "", true},
        {"a", "ab", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sameName(c.a, c.b), c.same) << c.a << " " << c.b;
        // The order of the two names must not matter.
        EXPECT_EQ(sameName(c.b, c.a), c.same) << c.b << " " << c.a;
        // Equal folded forms and sameName have to agree in both outcomes, so that a folded name
        // can serve as a key wherever names are compared.
        EXPECT_EQ(foldCase(c.a) == foldCase(c.b), c.same) << c.a << " " << c.b;
    }
}

} // namespace

namespace {

// A share's root is no entry to rename, as a drive root is none; a folder on
// the share is one.
TEST(ShareRoot, IsTheServerAndTheShareAlone) {
    const struct {
        std::string path;
        bool root;
    } cases[] = {
        {"\\\\srv\\share", true},
        {"\\\\srv\\share\\", true},
        {"//srv/share", true},
        {"\\\\srv\\" + hyo, true},
        {"\\\\" + camera + "\\" + eAcute, true},
        {"\\\\srv\\" + eAcute + "\\" + so, false},
        {"\\\\srv\\share\\a.txt", false},
        {"\\\\srv\\share\\folder\\", false},
        {"\\\\srv", false},
        {"\\\\srv\\", false},
        {"\\\\srv\\\\share", false},
        {"\\srv\\share", false},
        {"C:\\srv\\share", false},
        {"C:\\", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isShareRoot(c.path), c.root) << c.path;
}

// Wine gives a program started from a share as UNC\srv\share\..., without
// the share's leading separators: it is read as \\srv\share\..., and every
// other path as given.
TEST(ProgramPath, AShareGivenAsUncIsReadWithItsSeparators) {
    const struct {
        std::u16string given, read;
    } cases[] = {
        {u"UNC\\srv\\share\\tools\\kaeru.exe", u"\\\\srv\\share\\tools\\kaeru.exe"},
        {u"unc\\srv\\share\\kaeru.exe", u"\\\\srv\\share\\kaeru.exe"},
        {u"\\\\srv\\share\\kaeru.exe", u"\\\\srv\\share\\kaeru.exe"},
        {u"C:\\UNC\\kaeru.exe", u"C:\\UNC\\kaeru.exe"},
        {u"Z:\\tools\\kaeru.exe", u"Z:\\tools\\kaeru.exe"},
        {u"UNC\\", u"UNC\\"},
        {u"UNCX\\srv\\kaeru.exe", u"UNCX\\srv\\kaeru.exe"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(programPathRead(c.given) == c.read);
}

} // namespace
