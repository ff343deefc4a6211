// The conversion between the system's wide texts and the program's text
// (UTF-8): exact both ways, and, for now, no name with a character code page
// 932 lacks.

#include "win/runtime/wide_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kaeru::win {
namespace {

struct WideCase {
    const char* name;
    std::wstring wide;
    bool taken;
    std::string text;  // when taken
    std::string shown; // as a reader is shown it
};

void PrintTo(const WideCase& c, std::ostream* os) {
    *os << c.name;
}

class WideConversion : public testing::TestWithParam<WideCase> {};

TEST_P(WideConversion, TakesOnlyNamesHeldExactly) {
    const WideCase& c = GetParam();
    std::string text = "left over";
    EXPECT_EQ(textOf(c.wide, text), c.taken);
    EXPECT_EQ(text, c.taken ? c.text : std::string());
    if (c.taken) {
        EXPECT_TRUE(wideOf(c.text) == c.wide);
    }
    EXPECT_EQ(shownText(c.wide), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WideConversion,
    testing::Values(
        // Best fit would give 0x5C, a backslash: files\a\b.txt.
        WideCase{"YenSign", L"Z:\\files\\a\u00A5b.txt", false, "", "Z:\\files\\a?b.txt"},
        WideCase{"Korean", L"C:\\\uD55C\uAE00.txt", false, "", "C:\\??.txt"},
        WideCase{"Emoji", L"C:\\\U0001F438.txt", false, "", "C:\\?.txt"},
        // Best fit would give "a" for an a with an accent.
        WideCase{"AccentedLetter", L"C:\\caf\u00E9.txt", false, "", "C:\\caf?.txt"},
        WideCase{"LoneSurrogate", std::wstring(L"C:\\a") + wchar_t(0xD800) + L".txt", false, "",
                 "C:\\a?.txt"},
        WideCase{"Ascii", L"C:\\data\\a.txt", true, "C:\\data\\a.txt", "C:\\data\\a.txt"},
        WideCase{"Empty", L"", true, "", ""},
        // 表 and ソ end in 0x5C in code page 932 (95 5C, 83 5C).
        WideCase{"HyoAndSo", L"C:\\\u8868\\\u30BD.txt", true, "C:\\表\\ソ.txt", "C:\\表\\ソ.txt"},
        WideCase{"FullWidthYenSign", L"C:\\\uFFE5.txt", true, "C:\\￥.txt", "C:\\￥.txt"},
        WideCase{"HalfWidthKatakana", L"C:\\\uFF76\uFF74\uFF99", true, "C:\\ｶｴﾙ", "C:\\ｶｴﾙ"},
        WideCase{"Greek", L"\u03A9\u03C9.txt", true, "Ωω.txt", "Ωω.txt"}),
    [](const testing::TestParamInfo<WideCase>& info) { return info.param.name; });

// The stored texts are code page 932: read as the program's text.
TEST(CodePage932, ReadsAsTheProgramsText) {
    std::string text;
    ASSERT_TRUE(textOfCodePage932("\x95\x5C\x83\x5C\x81\x9B", text));
    EXPECT_EQ(text, "表ソ○");
    EXPECT_FALSE(textOfCodePage932("\x95", text)); // a lead byte alone
}

} // namespace
} // namespace kaeru::win
