// The driver's entry: checks the code page and takes a screenshot on the
// first failure of every test.

#include "tests/e2e/harness.h"

#include <algorithm>
#include <cstdio>

namespace {

// On the first failure of a test, the screen as it was at that moment goes to
// build/e2e-shots/<suite>.<test>.bmp.
class ShotOnFailure : public ::testing::EmptyTestEventListener {
    bool taken_ = false;
    void OnTestStart(const ::testing::TestInfo&) override { taken_ = false; }
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (!result.failed() || taken_) return;
        taken_ = true;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        if (!test) return;
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        std::replace(name.begin(), name.end(), '/', '_');
        e2e::Picture::wholeScreen().saveBmp(e2e::shotsFolder() + "\\" + name + ".bmp");
    }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GetACP() != 932) {
        std::fprintf(stderr, "the ANSI code page must be 932: run under the Japanese locale "
                             "(LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 for Wine)\n");
        return 2;
    }
    ::testing::UnitTest::GetInstance()->listeners().Append(new ShotOnFailure);
    return RUN_ALL_TESTS();
}
