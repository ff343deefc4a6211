// The picture of the window in README.md (docs/window.png): the program as a
// user sees it with a request typed in. scripts/screenshot.sh runs it through
// this driver; ctest leaves it out (it checks only that the request shows).

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

class ReadmePicture : public KaeruTest {};

TEST_F(ReadmePicture, WindowWithARequest) {
    auto& k = start();
    const std::string path = "C:\\Users\\kaeru\\Desktop\\メモ.txt";
    k.typeInto(pathField, path);
    k.typeInto(extField, ".log");
    ASSERT_EQ(k.text(pathField), path);
    ASSERT_EQ(k.text(extField), ".log");
    ASSERT_TRUE(k.ownsForeground());
    saveShot("readme-window", rectOf(k.main()));
}

} // namespace
} // namespace e2e
