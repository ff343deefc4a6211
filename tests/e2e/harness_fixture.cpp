// The fixture of the suites and a request typed into the fields.

#include "tests/e2e/harness_internal.h"

#include <stdexcept>

namespace e2e {

void KaeruTest::SetUp() {
    restInput();
}

void KaeruTest::TearDown() {
    restInput();
    app.reset();
}

Kaeru& KaeruTest::start(const std::string& commandLine, const std::string& folderName) {
    app.reset();
    app = std::make_unique<Kaeru>(commandLine, folderName);
    if (!app->started())
        throw std::runtime_error("kaeru did not come up: no window of its main loop on the screen");
    return *app;
}

void requestChange(Kaeru& k, const std::string& path, const std::string& ext) {
    k.typeInto(pathField, path);
    k.typeInto(extField, ext);
    ASSERT_EQ(k.text(pathField), path);
    ASSERT_EQ(k.text(extField), ext);
    k.clickControl(changeButton);
    Box confirmation = k.waitForBox();
    ASSERT_TRUE(confirmation) << "no confirmation box";
    ASSERT_EQ(confirmation.text(), messageLine(text::confirmChange));
    ASSERT_TRUE(confirmation.answer(idYes));
}

} // namespace e2e
