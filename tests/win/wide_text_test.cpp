// The conversion between the system's wide texts and the program's text
// (UTF-8): exact both ways, never a look-alike; only a text that is not valid
// UTF-16 (a surrogate without its pair) is not taken, and shows with U+FFFD.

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
        // A code page's best fit would give 0x5C, a backslash: files\a\b.txt.
        WideCase{"YenSign", L"Z:\\files\\a\u00A5b.txt", true, "Z:\\files\\a¥b.txt",
                 "Z:\\files\\a¥b.txt"},
        WideCase{"Korean", L"C:\\\uD55C\uAE00.txt", true, "C:\\한글.txt", "C:\\한글.txt"},
        WideCase{"Emoji", L"C:\\\U0001F438.txt", true, "C:\\🐸.txt", "C:\\🐸.txt"},
        // A code page's best fit would give "a" for an a with an accent.
        WideCase{"AccentedLetter", L"C:\\caf\u00E9.txt", true, "C:\\café.txt", "C:\\café.txt"},
        WideCase{"LoneSurrogate", std::wstring(L"C:\\a") + wchar_t(0xD800) + L".txt", false, "",
                 "C:\\a\uFFFD.txt"},
        WideCase{"LoneLowSurrogate", std::wstring(L"C:\\") + wchar_t(0xDC00) + L"\U0001F438", false,
                 "", "C:\\\uFFFD🐸"},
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
