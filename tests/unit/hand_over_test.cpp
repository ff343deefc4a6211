// The hand-over as the copy that runs decodes it: any process can send
// copied data, so every malformed hand-over is taken as none.

#include "core/intake/hand_over.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru;

namespace {

using Paths = std::vector<std::u16string>;

// The bytes of `units`, as copied data carries them.
std::string bytesOf(const std::u16string& units) {
    // Each unit is copied as two bytes in the machine's own byte order, so nothing is converted
    // and half a surrogate pair passes unchanged. The explicit length keeps NUL units from ending
    // the copy.
    return std::string(reinterpret_cast<const char*>(units.data()), units.size() * 2);
}

// The literal's code units, its NULs included, without the one that ends it.
template <std::size_t N> std::u16string units(const char16_t (&text)[N]) {
    // The array's size gives the length, since a search for the end would stop at the first NUL. A
    // literal of five \0 has N = 6 and yields five units.
    return std::u16string(text, N - 1);
}

// One piece of copied data and what decoding should make of it. paths and refused are compared
// when taken is true; a case that is not taken leaves them empty and 0.
struct HandOverCase {
    // Becomes part of the test's name, so it holds letters and digits alone and must be unique
    // within the suite.
    const char* name;
    std::uintptr_t tag;
    std::string bytes;
    bool taken;
    Paths paths;
    std::size_t refused;
};

// GoogleTest finds this by the parameter's type and prints the case's name in messages instead of
// the struct's raw bytes.
void PrintTo(const HandOverCase& c, std::ostream* os) {
    *os << c.name;
}

class HandOverDecoding : public testing::TestWithParam<HandOverCase> {};

TEST_P(HandOverDecoding, TakesOnlyAWellFormedHandOver) {
    const HandOverCase& c = GetParam();
    HandOver handOver;
    // A path put in beforehand shows whether a failed decode writes to its output: a rejected
    // hand-over must leave this one in place.
    handOver.paths = {u"untouched"};
    EXPECT_EQ(decodeHandOver(c.tag, c.bytes.data(), c.bytes.size(), handOver), c.taken);
    EXPECT_EQ(handOver.paths, c.taken ? c.paths : Paths{u"untouched"});
    // After a rejection the count must still be the 0 that a new HandOver starts with.
    EXPECT_EQ(handOver.refused, c.taken ? c.refused : 0u);
}

const std::u16string hyo = u"\u8868"; // 表: CP932 95 5C
// When the later copy started: every one of its four units differs.
const long long started = 0x0123456789ABCDEF;
const std::u16string kanji = u"C:\\\u8868\\a.txt";

// The data is a header of five units, the refused count and four for the start time, then paths
// that each end in a NUL. In EmptyPathsPassedOver the sixth NUL is thus an empty path, and so is
// the last. The limit counts units with header and NUL: AtTheLimit fills it exactly, while
// Oversized exceeds it by handOverHeader + 1. AControlCharacter encodes a count of 0, yet both its
// paths come out as refused, giving 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandOverDecoding,
    testing::Values(
        HandOverCase{"TwoPaths",
                     handOverTag,
                     bytesOf(encodeHandOver({u"C:\\a.txt", kanji}, 0, started)),
                     true,
                     {u"C:\\a.txt", kanji},
                     0},
        HandOverCase{
            "RefusedCountAlone", handOverTag, bytesOf(encodeHandOver({}, 3, started)), true, {}, 3},
        HandOverCase{"NothingNamed", handOverTag, bytesOf(units(u"\0\0\0\0\0")), true, {}, 0},
        HandOverCase{"EmptyPathsPassedOver",
                     handOverTag,
                     bytesOf(units(u"\0\0\0\0\0\0C:\\a.txt\0\0")),
                     true,
                     {u"C:\\a.txt"},
                     0},
        HandOverCase{"AnotherTag",
                     handOverTag + 1,
                     bytesOf(encodeHandOver({u"C:\\a.txt"}, 0, started)),
                     false,
                     {},
                     0},
        HandOverCase{"Empty", handOverTag, "", false, {}, 0},
        HandOverCase{"OddByteCount",
                     handOverTag,
                     bytesOf(encodeHandOver({u"C:\\a.txt"}, 0, started)) + "x",
                     false,
                     {},
                     0},
        HandOverCase{"OneByte", handOverTag, "\x01", false, {}, 0},
        HandOverCase{
            "ShorterThanItsHeader", handOverTag, bytesOf(units(u"\0\0\0\0")), false, {}, 0},
        HandOverCase{"LastPathUnterminated",
                     handOverTag,
                     bytesOf(units(u"\0\0\0\0\0C:\\a.txt\0C:\\b.t")),
                     false,
                     {},
                     0},
        HandOverCase{"Oversized",
                     handOverTag,
                     bytesOf(encodeHandOver({std::u16string(longestHandOver, u'a')}, 0, started)),
                     false,
                     {},
                     0},
        HandOverCase{"AtTheLimit",
                     handOverTag,
                     bytesOf(encodeHandOver(
                         {std::u16string(longestHandOver - handOverHeader - 1, u'a')}, 0, started)),
                     true,
                     {std::u16string(longestHandOver - handOverHeader - 1, u'a')},
                     0},
        // A name NTFS holds, though not valid UTF-16: passed on as it is, for
        // the copy that runs to refuse it by name.
        HandOverCase{"HalfASurrogatePair",
                     handOverTag,
                     bytesOf(encodeHandOver({u"C:\\\xD83D.txt", u"C:\\a.txt", u"C:\\\xDE00.txt"}, 1,
                                            started)),
                     true,
                     {u"C:\\\xD83D.txt", u"C:\\a.txt", u"C:\\\xDE00.txt"},
                     1},
        HandOverCase{"AWholeSurrogatePair",
                     handOverTag,
                     bytesOf(encodeHandOver({u"C:\\\xD83D\xDE00.txt"}, 0, started)),
                     true,
                     {u"C:\\\xD83D\xDE00.txt"},
                     0},
        HandOverCase{"AControlCharacter",
                     handOverTag,
                     bytesOf(encodeHandOver({u"C:\\a\r\n.txt", u"C:\\b\t.txt"}, 0, started)),
                     true,
                     {},
                     2}),
    [](const testing::TestParamInfo<HandOverCase>& info) { return info.param.name; });

// A null pointer comes with a length other than zero, and the call has to return false without
// reading through it.
TEST(HandOverDecoding, NoDataIsNoHandOver) {
    HandOver handOver;
    EXPECT_FALSE(decodeHandOver(handOverTag, nullptr, 4, handOver));
}

// Copied data need not be aligned for its code units.
TEST(HandOverDecoding, ReadsDataAtAnOddAddress) {
    // The extra byte in front shifts the hand-over by one. The call below skips it in both pointer
    // and length, so the byte count stays even.
    const std::string bytes = "x" + bytesOf(encodeHandOver({u"C:\\a.txt"}, 2, started));
    HandOver handOver;
    ASSERT_TRUE(decodeHandOver(handOverTag, bytes.data() + 1, bytes.size() - 1, handOver));
    EXPECT_EQ(handOver.paths, Paths{u"C:\\a.txt"});
    EXPECT_EQ(handOver.refused, 2u);
}

// The start time is split over four units. As these all differ in the sample value, a unit lost or
// put back in the wrong place changes the result.
TEST(HandOverDecoding, CarriesWhenTheLaterCopyStarted) {
    const std::string bytes = bytesOf(encodeHandOver({u"C:\\a.txt"}, 0, started));
    HandOver handOver;
    ASSERT_TRUE(decodeHandOver(handOverTag, bytes.data(), bytes.size(), handOver));
    EXPECT_EQ(handOver.startedMs, started);
}

// 70000 does not fit in 16 bits and is held at 65535; plain truncation would leave 4464. The four
// zero units after it are the start time 0.
TEST(HandOverEncoding, CountsAtMostWhatOneUnitHolds) {
    EXPECT_EQ(encodeHandOver({}, 70000, 0), units(u"\xFFFF\0\0\0\0"));
}

} // namespace
