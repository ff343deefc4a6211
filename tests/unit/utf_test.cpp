// UTF-8 inside, UTF-16 at the edge: a character beyond U+FFFF is one
// character and two code units, never cut in half, and a surrogate without
// its pair is refused, never turned into another name.

#include "core/text/letter_case.h"
#include "core/text/utf.h"

#include <gtest/gtest.h>

#include <string>

using namespace kaeru;

namespace {

struct UtfCase {
    const char* name;
    std::u16string utf16;
    std::string utf8;
};

void PrintTo(const UtfCase& c, std::ostream* os) {
    *os << c.name;
}

class WholeText : public testing::TestWithParam<UtfCase> {};

TEST_P(WholeText, GoesBothWaysUnchanged) {
    const UtfCase& c = GetParam();
    std::string utf8 = "untouched";
    ASSERT_TRUE(utf8Of(c.utf16, utf8));
    EXPECT_EQ(utf8, c.utf8);
    EXPECT_EQ(shownUtf8Of(c.utf16), c.utf8);
    EXPECT_TRUE(utf16Of(c.utf8) == c.utf16);
    EXPECT_EQ(utf16Units(c.utf8), c.utf16.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeText,
    testing::Values(UtfCase{"Empty", u"", ""}, UtfCase{"Ascii", u"C:\\a.txt", "C:\\a.txt"},
                    // 表, ソ and 能 end in 5C in code page 932; in UTF-8 no byte
                    // of theirs is below 80.
                    UtfCase{"HyoSoNo", u"\u8868\u30BD\u80FD",
                            "\xE8\xA1\xA8\xE3\x82\xBD\xE8\x83\xBD"},
                    UtfCase{"YenSign", u"a\u00A5b.txt",
                            "a\xC2\xA5"
                            "b.txt"},
                    UtfCase{"Camera", u"\U0001F4F7.jpeg", "\xF0\x9F\x93\xB7.jpeg"},
                    UtfCase{"Yoshi", u"\U00020BB7\u91CE", "\xF0\xA0\xAE\xB7\xE9\x87\x8E"},
                    UtfCase{"CombiningAcute", u"e\u0301.txt", "e\xCC\x81.txt"},
                    UtfCase{"LastOfEachLength", u"\u007F\u07FF\uFFFF\U0010FFFF",
                            "\x7F\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF"},
                    UtfCase{"FirstOfEachLength", u"\u0080\u0800\U00010000",
                            "\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80"}),
    [](const testing::TestParamInfo<UtfCase>& info) { return info.param.name; });

struct LoneCase {
    const char* name;
    std::u16string utf16;
    std::string shown;
};

void PrintTo(const LoneCase& c, std::ostream* os) {
    *os << c.name;
}

class LoneSurrogate : public testing::TestWithParam<LoneCase> {};

// NTFS holds such a name; it has no UTF-8 form and is shown with U+FFFD.
TEST_P(LoneSurrogate, IsRefusedAndShownReplaced) {
    const LoneCase& c = GetParam();
    std::string utf8 = "untouched";
    EXPECT_FALSE(utf8Of(c.utf16, utf8));
    EXPECT_EQ(utf8, "untouched");
    EXPECT_EQ(shownUtf8Of(c.utf16), c.shown);
}

const std::string replaced = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    Cases, LoneSurrogate,
    testing::Values(
        LoneCase{"High", std::u16string(u"a") + char16_t(0xD800) + u".txt",
                 "a" + replaced + ".txt"},
        LoneCase{"Low", std::u16string(1, char16_t(0xDC00)) + u".txt", replaced + ".txt"},
        LoneCase{"HighAtTheEnd", std::u16string(u"a.") + char16_t(0xD83D), "a." + replaced},
        LoneCase{"PairReversed", std::u16string{char16_t(0xDCF7), char16_t(0xD83D)},
                 replaced + replaced},
        LoneCase{"TwoHighsThenALow",
                 std::u16string{char16_t(0xD83D), char16_t(0xD83D), char16_t(0xDCF7)},
                 replaced + "\xF0\x9F\x93\xB7"}),
    [](const testing::TestParamInfo<LoneCase>& info) { return info.param.name; });

// A byte that starts no well-formed sequence is one replacement character,
// and the rest is read on: the count of units agrees with the UTF-16 form.
TEST(Utf16Of, ReadsEachMalformedByteAsOneReplacement) {
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"a\x80"
         "b",
         u"a\uFFFDb"},                                     // stray continuation byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                     // overlong "/"
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},           // overlong "/"
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // a surrogate in UTF-8
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"\xE8\xA1", u"\uFFFD\uFFFD"},                     // cut at the end
        {"\xF0\x9F\x93.", u"\uFFFD\uFFFD\uFFFD."},         // cut before a dot
        {"\x95\x5C", u"\uFFFD\\"},                         // 表 in code page 932
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(utf16Of(c.utf8) == c.utf16) << c.utf8;
        EXPECT_EQ(utf16Units(c.utf8), c.utf16.size()) << c.utf8;
    }
}

TEST(NextCharacter, StepsOverWholeCharacters) {
    const std::string text = "a\xC3\xA9\xE8\xA1\xA8\xF0\x9F\x93\xB7\x80";
    std::size_t pos = 0;
    EXPECT_EQ(nextCharacter(text, pos), U'a');
    EXPECT_EQ(pos, 1u);
    EXPECT_EQ(nextCharacter(text, pos), U'\u00E9');
    EXPECT_EQ(pos, 3u);
    EXPECT_EQ(nextCharacter(text, pos), U'\u8868');
    EXPECT_EQ(pos, 6u);
    EXPECT_EQ(nextCharacter(text, pos), U'\U0001F4F7');
    EXPECT_EQ(pos, 10u);
    EXPECT_EQ(nextCharacter(text, pos), replacementCharacter);
    EXPECT_EQ(pos, 11u);
}

// Capitals as Windows folds names, one character to one, each to a capital
// of the same UTF-8 length.
TEST(UpperCaseOf, FoldsEachLetterToItsOneCapital) {
    const struct {
        char32_t small, capital;
    } cases[] = {
        {U'a', U'A'},
        {U'z', U'Z'},
        {U'A', U'A'},
        {U'.', U'.'},
        {U'@', U'@'},
        {U'[', U'['},
        {U'`', U'`'},
        {U'{', U'{'},
        // Latin-1
        {U'é', U'É'},
        {U'à', U'À'},
        {U'þ', U'Þ'},
        {U'ÿ', U'Ÿ'},
        {U'É', U'É'},
        {U'÷', U'÷'},
        {U'ß', U'ß'},
        {U'µ', U'µ'},
        {U'×', U'×'},
        // Latin Extended-A: small letters odd, then even from Ĺ to ň and Ź to ž
        {U'ā', U'Ā'},
        {U'į', U'Į'},
        {U'ĳ', U'Ĳ'},
        {U'ķ', U'Ķ'},
        {U'ĺ', U'Ĺ'},
        {U'ň', U'Ň'},
        {U'ŋ', U'Ŋ'},
        {U'ŷ', U'Ŷ'},
        {U'ź', U'Ź'},
        {U'ž', U'Ž'},
        {U'Ž', U'Ž'},
        {U'Ĺ', U'Ĺ'},
        {U'ı', U'ı'},
        {U'İ', U'İ'},
        {U'ĸ', U'ĸ'},
        {U'ŉ', U'ŉ'},
        {U'ſ', U'ſ'},
        // Greek
        {U'α', U'Α'},
        {U'ω', U'Ω'},
        {U'Ω', U'Ω'},
        {U'ς', U'Σ'},
        {U'σ', U'Σ'},
        {U'ά', U'Ά'},
        {U'έ', U'Έ'},
        {U'ί', U'Ί'},
        {U'ό', U'Ό'},
        {U'ύ', U'Ύ'},
        {U'ώ', U'Ώ'},
        {U'ϊ', U'Ϊ'},
        {U'ϋ', U'Ϋ'},
        {U'ϙ', U'Ϙ'},
        {U'ϯ', U'Ϯ'},
        {U'ͻ', U'Ͻ'},
        {U'ΐ', U'ΐ'},
        {U'ΰ', U'ΰ'},
        // Cyrillic
        {U'а', U'А'},
        {U'я', U'Я'},
        {U'ё', U'Ё'},
        {U'џ', U'Џ'},
        {U'ѡ', U'Ѡ'},
        {U'ҋ', U'Ҋ'},
        {U'ӂ', U'Ӂ'},
        {U'ӎ', U'Ӎ'},
        {U'ӏ', U'Ӏ'},
        {U'ӑ', U'Ӑ'},
        {U'ԯ', U'Ԯ'},
        {U'Я', U'Я'},
        // Full-width Latin
        {U'ａ', U'Ａ'},
        {U'ｚ', U'Ｚ'},
        {U'ｋ', U'Ｋ'},
        {U'Ａ', U'Ａ'},
        {U'＠', U'＠'},
        // No letter case, or no capital of one code: kana, kanji, a mark, emoji
        {U'ぁ', U'ぁ'},
        {U'ソ', U'ソ'},
        {U'表', U'表'},
        {U'\u0301', U'\u0301'},
        {U'\U0001F4F7', U'\U0001F4F7'},
        {U'\U00020BB7', U'\U00020BB7'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(upperCaseOf(c.small), c.capital) << std::hex << unsigned(c.small);
        std::string small, capital;
        ASSERT_TRUE(utf8Of(std::u16string(1, char16_t(c.small <= 0xFFFF ? c.small : 'x')), small));
        ASSERT_TRUE(
            utf8Of(std::u16string(1, char16_t(c.capital <= 0xFFFF ? c.capital : 'x')), capital));
        EXPECT_EQ(small.size(), capital.size()) << std::hex << unsigned(c.small);
    }
}

} // namespace
