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

Kaeru& KaeruTest::start(const std::string& commandLine, const std::string& folderName,
                        const FolderSpelling& spelling) {
    app.reset();
    app = std::make_unique<Kaeru>(commandLine, folderName, spelling);
    if (!app->started())
        throw std::runtime_error("kaeru did not come up: no window of its main loop on the screen");
    return *app;
}

bool waitForProgress(const Kaeru& k, int total, std::string& seen, std::size_t progressLine) {
    const std::string line = messageLine(progressLine);
    const std::string progress = "　" + line.substr(0, line.find('%'));
    const std::string of = " / " + std::to_string(total);
    return waitUntil(
        [&] {
            seen = windowText(k.main());
            return seen.compare(0, progress.size(), progress) == 0 &&
                   seen.find(of) != std::string::npos;
        },
        20000);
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
