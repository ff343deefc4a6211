// Code page 932 for the files that are in it whatever the system's code page
// is: the report, and the journal of an earlier release.

#include "win/runtime/wide_text.h"

#include "tests/win/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace kaeru::win {
namespace {

struct CodePageCase {
    const char* name;
    std::wstring wide;
    std::string bytes;
};

void PrintTo(const CodePageCase& c, std::ostream* os) {
    *os << c.name;
}

class CodePage932 : public testing::TestWithParam<CodePageCase> {};

TEST_P(CodePage932, HoldsWhatItCanAndAQuestionMarkForEachCharacterItLacks) {
    EXPECT_EQ(codePage932Of(GetParam().wide), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodePage932,
    testing::Values(
        CodePageCase{"Ascii", L"C:\\data\\a.txt", "C:\\data\\a.txt"},
        CodePageCase{"Empty", L"", ""},
        // Trail bytes 0x5C: 表 95 5C, ソ 83 5C, 能 94 5C.
        CodePageCase{"TrailBytes5C", L"\u8868\\\u30BD\u80FD", "\x95\x5C\\\x83\x5C\x94\x5C"},
        CodePageCase{"FullWidthYenSign", L"\uFFE5", "\x81\x8F"},
        CodePageCase{"HalfWidthKatakana", L"\uFF76\uFF74\uFF99", "\xB6\xB4\xD9"},
        // Best fit would give 0x5C, a backslash, and "e" for an e with an accent.
        CodePageCase{"YenSignAndAccent", L"a\u00A5b caf\u00E9", "a?b caf?"},
        CodePageCase{"Korean", L"\uD55C\uAE00.txt", "??.txt"},
        CodePageCase{"APairOfSurrogatesIsOneCharacter", L"\U0001F4F7.jpeg \U00020BB7", "?.jpeg ?"},
        CodePageCase{"ALoneSurrogate", std::wstring(L"a") + wchar_t(0xD800) + L"b", "a?b"}),
    [](const testing::TestParamInfo<CodePageCase>& info) { return info.param.name; });

TEST(CodePage932, ReadsBackWhatItHolds) {
    std::wstring wide = L"left over";
    ASSERT_TRUE(wideFromCodePage932("C:\\\x95\x5C\\\x83\x5C.txt \x81\x8F\xB6", wide));
    EXPECT_EQ(wide, L"C:\\\u8868\\\u30BD.txt \uFFE5\uFF76");
    ASSERT_TRUE(wideFromCodePage932("", wide));
    EXPECT_EQ(wide, L"");
}

TEST(CodePage932, RefusesBytesThatAreNotInIt) {
    std::wstring wide;
    EXPECT_FALSE(wideFromCodePage932("a\x95", wide));     // a lead byte without its trail
    EXPECT_FALSE(wideFromCodePage932("a\x81\x20", wide)); // a trail byte that is none
}

} // namespace
} // namespace kaeru::win
