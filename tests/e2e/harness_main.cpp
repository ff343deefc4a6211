// The driver's entry: checks the code page, picks the tests for the display
// it runs on and takes a screenshot on the first failure of every test.

#include "tests/e2e/harness_internal.h"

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

// The suite BareDisplay needs a display without a window manager. The run on
// such a display sets KAERU_E2E_BARE_DISPLAY and has that suite alone; every
// other run, the listing of the tests included, leaves it out.
void keepBareDisplaySuiteToItsRun() {
    const std::string suite = "BareDisplay.*";
    std::string filter = GTEST_FLAG_GET(filter);
    if (!e2e::environment("KAERU_E2E_BARE_DISPLAY").empty()) {
        if (filter == "*") GTEST_FLAG_SET(filter, suite);
        return;
    }
    filter += filter.find('-') == std::string::npos ? "-" : ":";
    GTEST_FLAG_SET(filter, filter + suite);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    keepBareDisplaySuiteToItsRun();
    if (GetACP() != 932) {
        std::fprintf(stderr, "the ANSI code page must be 932: run under the Japanese locale "
                             "(LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 for Wine)\n");
        return 2;
    }
    ::testing::UnitTest::GetInstance()->listeners().Append(new ShotOnFailure);
    return RUN_ALL_TESTS();
}
