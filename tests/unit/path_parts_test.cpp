#include "core/text/path_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru;

namespace {

// 表 and ソ end in 5C, the code of the backslash.
const std::string hyo = "\x95\x5C";
const std::string so = "\x83\x5C";
// 濬 is E0 5C: its lead byte lies in the upper range E0-FC.
const std::string shun = "\xE0\x5C";
// The last lead byte of the range, with a 5C after it.
const std::string lastLead = "\xFC\x5C";

struct PartsCase {
    const char* name;
    std::string path;
    std::string folder;
    std::string base; // pathWithoutExtension
    std::string fileName;
    std::string extension;
};

void PrintTo(const PartsCase& c, std::ostream* os) {
    *os << c.name;
}

class PathParts : public testing::TestWithParam<PartsCase> {};

TEST_P(PathParts, SplitsByCharacters) {
    const PartsCase& c = GetParam();
    EXPECT_EQ(pathFolder(c.path), c.folder);
    EXPECT_EQ(pathWithoutExtension(c.path), c.base);
    EXPECT_EQ(pathName(c.path), c.fileName);
    EXPECT_EQ(pathExtension(c.path), c.extension);
}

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
        PartsCase{"TrailByteIsNoSeparator", "C:\\" + hyo + "\\" + so + ".txt", "C:\\" + hyo + "\\",
                  "C:\\" + hyo + "\\" + so, so + ".txt", ".txt"},
        PartsCase{"NameEndingInTrail5C", "C:\\data\\" + so, "C:\\data\\", "C:\\data\\" + so, so,
                  ""},
        PartsCase{"BareDoubleByteName", hyo + ".log", "", hyo, hyo + ".log", ".log"},
        PartsCase{"ExtensionEndingInTrail5C", "C:\\a." + hyo, "C:\\", "C:\\a", "a." + hyo,
                  "." + hyo},
        PartsCase{"UpperLeadTrail5CIsNoSeparator", "C:\\" + shun + "\\" + shun + ".txt",
                  "C:\\" + shun + "\\", "C:\\" + shun + "\\" + shun, shun + ".txt", ".txt"},
        PartsCase{"NameEndingInUpperLeadTrail5C", "C:\\data\\" + shun, "C:\\data\\",
                  "C:\\data\\" + shun, shun, ""},
        PartsCase{"ExtensionEndingInUpperLeadTrail5C", "C:\\a." + shun, "C:\\", "C:\\a",
                  "a." + shun, "." + shun},
        PartsCase{"LastLeadByteTrail5C", "C:\\d\\" + lastLead + ".txt", "C:\\d\\",
                  "C:\\d\\" + lastLead, lastLead + ".txt", ".txt"}),
    [](const testing::TestParamInfo<PartsCase>& info) { return info.param.name; });

struct FolderCase {
    const char* name;
    std::string path;
    std::string folder;
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class ContainingFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(ContainingFolder, DropsTheSeparatorExceptAtADriveRoot) {
    EXPECT_EQ(containingFolder(GetParam().path), GetParam().folder);
}

// Joining the name to its folder again gives the path back: one separator,
// none more at a drive root, and a trail byte 5C is no separator.
TEST_P(ContainingFolder, JoinedWithItsNameGivesThePathBack) {
    const std::string& path = GetParam().path;
    EXPECT_EQ(joinPath(containingFolder(path), pathName(path)), path);
}

// ソフト: its ソ has the trail byte 5C.
const std::string soft = so + "\x83\x74\x83\x67";

INSTANTIATE_TEST_SUITE_P(
    Cases, ContainingFolder,
    testing::Values(FolderCase{"Folder", "C:\\tools\\kaeru.exe", "C:\\tools"},
                    FolderCase{"DriveRoot", "C:\\kaeru.exe", "C:\\"},
                    FolderCase{"FolderEndingInHyo", "C:\\" + hyo + "\\kaeru.exe", "C:\\" + hyo},
                    FolderCase{"FolderEndingInSo", "C:\\" + so + "\\kaeru.exe", "C:\\" + so},
                    FolderCase{"FolderHolding5C", "C:\\" + soft + "\\kaeru.exe", "C:\\" + soft},
                    FolderCase{"FolderEndingInShun", "C:\\" + shun + "\\kaeru.exe", "C:\\" + shun},
                    FolderCase{"NestedFoldersEndingIn5C", "C:\\" + hyo + "\\" + so + "\\kaeru.exe",
                               "C:\\" + hyo + "\\" + so},
                    FolderCase{"ShareFolder", "\\\\server\\share\\kaeru.exe", "\\\\server\\share"},
                    FolderCase{"BareName", "kaeru.exe", ""}),
    [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

TEST(FindAtCharBoundary, NeverMatchesInsideADoubleByteCharacter) {
    EXPECT_EQ(findAtCharBoundary("." + hyo, "\\"), std::string::npos);
    EXPECT_EQ(findAtCharBoundary(so + "\\", "\\"), 2u);
    EXPECT_EQ(findAtCharBoundary("a|b\\", "\\"), 3u);
    EXPECT_EQ(findAtCharBoundary("a|b\\", "|"), 1u);
    EXPECT_EQ(findAtCharBoundary("abcabc", "bc", 2), 4u);
    EXPECT_EQ(findAtCharBoundary("abc", "abcd"), std::string::npos);
    // A lead byte as the last byte stands alone.
    EXPECT_EQ(findAtCharBoundary("a\x95", "\x95"), 1u);
}

TEST(SplitAtCharBoundary, SplitsOnlyAtWholeCharacters) {
    EXPECT_EQ(splitAtCharBoundary("\\,/,\t", ','), (std::vector<std::string>{"\\", "/", "\t"}));
    EXPECT_EQ(splitAtCharBoundary(hyo + "\\" + so, '\\'), (std::vector<std::string>{hyo, so}));
    EXPECT_EQ(splitAtCharBoundary("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(splitAtCharBoundary("a,", ','), (std::vector<std::string>{"a", ""}));
}

} // namespace

namespace {

// Names as Windows compares them: a folder ｋａｅｒｕ is found as ＫＡＥＲＵ.
TEST(FoldCase, FoldsTheLettersWindowsFoldsAndNothingElse) {
    const struct {
        std::string text, folded;
    } cases[] = {
        {"abc.Txt", "ABC.TXT"},
        {"\x82\x8B\x82\x81\x82\x85\x82\x92\x82\x95", "\x82\x6A\x82\x60\x82\x64\x82\x71\x82\x74"},
        {"\x82\x81\x82\x9A", "\x82\x60\x82\x79"},                                 // ａ ｚ
        {"\x83\xBF\x83\xD6", "\x83\x9F\x83\xB6"},                                 // α ω
        {"\x84\x70\x84\x7E\x84\x80\x84\x91", "\x84\x40\x84\x4E\x84\x4F\x84\x60"}, // а н о я
        {"\x95\x5C\x83\x5C", "\x95\x5C\x83\x5C"}, // 表ソ: trail bytes stay
        {"\x82\x60\x82\x9F", "\x82\x60\x82\x9F"}, // Ａ and ぁ stay
        {"\x82\x61", "\x82\x61"},                 // Ｂ stays
    };
    for (const auto& c : cases)
        EXPECT_EQ(kaeru::foldCase(c.text), c.folded) << c.text;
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
        {"\\\\srv\\" + hyo, true}, // its trail byte 5C is no separator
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
