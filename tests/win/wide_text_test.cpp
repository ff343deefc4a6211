// The exact conversion of an incoming wide text to the program's text (code page 932).

#include "win/runtime/wide_text.h"

#include "tests/win/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace kaeru::win {
namespace {

struct WideCase {
    const char* name;
    std::wstring wide;
    bool exact;
    std::string ansi; // when exact
};

void PrintTo(const WideCase& c, std::ostream* os) {
    *os << c.name;
}

class ExactConversion : public testing::TestWithParam<WideCase> {};

TEST_P(ExactConversion, TakesOnlyNamesTheCodePageHolds) {
    const WideCase& c = GetParam();
    std::string ansi = "left over";
    EXPECT_EQ(textOf(c.wide, ansi), c.exact);
    EXPECT_EQ(ansi, c.exact ? c.ansi : std::string());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExactConversion,
    testing::Values(
        // Best fit would give 0x5C, a backslash: files\a\b.txt.
        WideCase{"YenSign", L"Z:\\files\\a\u00A5b.txt", false, ""},
        WideCase{"Korean", L"C:\\\uD55C\uAE00.txt", false, ""},
        WideCase{"Emoji", L"C:\\\U0001F438.txt", false, ""},
        // Best fit would give "a" for an a with an accent.
        WideCase{"AccentedLetter", L"C:\\caf\u00E9.txt", false, ""},
        WideCase{"LoneSurrogate", std::wstring(L"C:\\a") + wchar_t(0xD800) + L".txt", false, ""},
        WideCase{"Ascii", L"C:\\data\\a.txt", true, "C:\\data\\a.txt"},
        WideCase{"Empty", L"", true, ""},
        // Trail bytes 0x5C: 表 95 5C, ソ 83 5C.
        WideCase{"TrailBytes5C", L"C:\\\u8868\\\u30BD.txt", true,
                 "C:\\" + hyouji.substr(0, 2) + "\\" + so + ".txt"},
        WideCase{"FullWidthYenSign", L"C:\\\uFFE5.txt", true, "C:\\\x81\x8F.txt"},
        WideCase{"HalfWidthKatakana", L"C:\\\uFF76\uFF74\uFF99", true, "C:\\\xB6\xB4\xD9"}),
    [](const testing::TestParamInfo<WideCase>& info) { return info.param.name; });

} // namespace
} // namespace kaeru::win
