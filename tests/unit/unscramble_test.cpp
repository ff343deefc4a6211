/*
 * Checks that hex digits spread over a list of text chunks turn back into the right bytes. The
 * cases pass through decode, which lends the strings to unscramble as a HexChunkSet, with small
 * hand-written digits, generated layouts and output of scramble. The last two tests instead decode
 * the built-in resources and compare them byte for byte with their source files.
 */
#include "core/app/unscramble.h"
#include "resources/resources.h"
#include "tools/scramble.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using kaeru::HexChunkSet;
using kaeru::unscramble;

namespace {

std::vector<unsigned char> decode(const std::vector<std::string>& chunks, int length,
                                  unsigned char key) {
    // The pointers borrow the text of chunks, so those strings must stay alive and unmoved until
    // unscramble returns.
    std::vector<const char*> ptrs;
    for (const auto& c : chunks)
        ptrs.push_back(c.c_str());
    return unscramble(HexChunkSet{ptrs.data(), ptrs.size(), length, key});
}

std::vector<unsigned char> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Expected bytes are all digits halved, rounding down: 5 chunks of 256 with a last one of 88 hold
// 4 * 256 + 88 = 1112 digits, so 556 bytes.
struct SizeCase {
    std::size_t chunks;
    int length;
    std::size_t lastLength;
    std::size_t bytes;
};

class UnscrambleSize : public testing::TestWithParam<SizeCase> {};

TEST_P(UnscrambleSize, ByteCountFollowsTheLayout) {
    const SizeCase c = GetParam();
    // With key 0 a run of A digits gives only 0xAA, so a digit lost or misread at a chunk seam
    // shows up in the size or a value.
    std::vector<std::string> chunks(c.chunks, std::string(c.length, 'A'));
    chunks.back() = std::string(c.lastLength, 'A');
    auto bytes = decode(chunks, c.length, 0);
    ASSERT_EQ(bytes.size(), c.bytes);
    for (auto b : bytes)
        EXPECT_EQ(b, 0xAA);
}

INSTANTIATE_TEST_SUITE_P(Layouts, UnscrambleSize,
                         testing::Values(SizeCase{5, 256, 88, 556},       // a 556-byte text
                                         SizeCase{1642, 128, 64, 105056}, // a 105,056-byte picture
                                         SizeCase{3, 128, 128, 192},      // last chunk full
                                         SizeCase{1, 256, 2, 1},          // one pair
                                         SizeCase{2, 8, 3, 5}), // odd length: digit dropped
                         [](const testing::TestParamInfo<SizeCase>& info) {
                             return std::to_string(info.param.bytes) + "Bytes";
                         });

} // namespace

TEST(Unscramble, AppliesTheKeyAndReadsDigitsInEitherCase) {
    // The key is XORed into each byte after its digits are joined: 0xA5 ^ 0x0F = 0xAA.
    EXPECT_EQ(decode({"0fA5", "ff"}, 4, 0x0F), (std::vector<unsigned char>{0x00, 0xAA, 0xF0}));
    EXPECT_EQ(decode({"abCD"}, 4, 0), decode({"ABcd"}, 4, 0));
}

TEST(Unscramble, NonHexCharactersCountAsZero) {
    // A bad digit still fills its place, so G1 gives 0x01 and 1- gives 0x10.
    EXPECT_EQ(decode({"G1zZ", "1-"}, 4, 0), (std::vector<unsigned char>{0x01, 0x00, 0x10}));
}

TEST(Unscramble, ScrambleRoundTrips) {
    std::vector<unsigned char> bytes;
    for (int i = 0; i < 300; ++i)
        bytes.push_back(static_cast<unsigned char>(i * 7));
    // 300 bytes make 600 digits: four chunks of 128 and 88 left over.
    auto chunks = kaeru::scramble(bytes, 128, 0x5A);
    ASSERT_EQ(chunks.size(), 5u);
    EXPECT_EQ(chunks.back().size(), 88u);
    EXPECT_EQ(decode(chunks, 128, 0x5A), bytes);
}

// Odd lengths cut a byte's two digits across two chunks.
TEST(Unscramble, IsTheInverseOfScrambleForEveryChunkLength) {
    for (int length = 1; length <= 9; ++length) {
        for (std::size_t count = 1; count <= 20; ++count) {
            std::vector<unsigned char> bytes;
            for (std::size_t i = 0; i < count; ++i)
                bytes.push_back(static_cast<unsigned char>(i * 37 + 11));
            EXPECT_EQ(decode(kaeru::scramble(bytes, length, 0xA7), length, 0xA7), bytes)
                << "chunk length " << length << ", " << count << " bytes";
        }
    }
}

TEST(Unscramble, ReadsALastChunkLongerThanTheRestWhole) {
    EXPECT_EQ(decode({"0102", "030405"}, 4, 0),
              (std::vector<unsigned char>{0x01, 0x02, 0x03, 0x04, 0x05}));
    // The second byte takes its first digit from the end of one chunk and its other from the start
    // of the next.
    EXPECT_EQ(decode({"010", "20304"}, 3, 0), (std::vector<unsigned char>{0x01, 0x02, 0x03, 0x04}));
}

// The chunk sets the program is built from never drift from their sources.
TEST(CommittedResources, TextChunksDecodeToTheMessages) {
    auto expected = readFile(KAERU_MESSAGES_CP932);
    // A file that can't be opened reads as empty, so this stops the test before two empty results
    // could match.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(unscramble(kaeru::textResource), expected);
    EXPECT_EQ(kaeru::textResource.chunkLength, 256);
}

TEST(CommittedResources, ImageChunksDecodeToTheSkin) {
    auto expected = readFile(KAERU_SKIN_BMP);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(unscramble(kaeru::imageResource), expected);
    EXPECT_EQ(kaeru::imageResource.chunkLength, 128);
}
