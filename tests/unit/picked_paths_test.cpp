// The open-file dialog's answer, several files or one, made into full paths.

#include "core/intake/picked_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kaeru;

namespace {

using Paths = std::vector<std::u16string>;

struct AnswerCase {
    const char* name;
    std::u16string buffer; // the dialog's whole buffer
    Paths paths;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(DialogAnswer, GivesTheFullPathsPicked) {
    const AnswerCase& c = GetParam();
    EXPECT_EQ(pickedPaths(c.buffer.data(), c.buffer.size()), c.paths);
}

// The literal's code units, its NULs included, without the one that ends it.
template <std::size_t N> std::u16string units(const char16_t (&text)[N]) {
    return std::u16string(text, N - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogAnswer,
    testing::Values(AnswerCase{"OneFile", units(u"C:\\d\\a.txt\0\0\0\0"), {u"C:\\d\\a.txt"}},
                    // The folder alone, cut before its names, is no file.
                    AnswerCase{"CutAfterTheFolder", units(u"C:\\d\0"), {}},
                    AnswerCase{"SeveralFiles",
                               units(u"C:\\d\0a.txt\0\u8868.csv\0\0\0"),
                               {u"C:\\d\\a.txt", u"C:\\d\\\u8868.csv"}},
                    AnswerCase{"SeveralInADriveRoot",
                               units(u"C:\\\0a.txt\0b.txt\0\0"),
                               {u"C:\\a.txt", u"C:\\b.txt"}},
                    AnswerCase{"SeveralInAShare",
                               units(u"\\\\server\\share\0a.txt\0b.txt\0\0"),
                               {u"\\\\server\\share\\a.txt", u"\\\\server\\share\\b.txt"}},
                    AnswerCase{"Empty", units(u"\0\0\0"), {}}, AnswerCase{"NoBuffer", u"", {}},
                    AnswerCase{"OneFileUnterminated", units(u"C:\\d\\a.txt"), {}},
                    AnswerCase{"SeveralUnterminated", units(u"C:\\d\0a.txt\0b.t"), {}},
                    AnswerCase{"SeveralWithoutTheirLastNul", units(u"C:\\d\0a.txt\0b.txt\0"), {}}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

} // namespace
