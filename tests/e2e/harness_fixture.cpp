// The fixture of the suites and a request typed into the fields.

#include "tests/e2e/harness_internal.h"

#include <stdexcept>

namespace e2e {

// Puts the button and pointer at rest before a test too, so that a button left held by earlier
// input cannot turn the first move into a drag.
void KaeruTest::SetUp() {
    restInput();
}

void KaeruTest::TearDown() {
    restInput();
    app.reset();
}

Kaeru& KaeruTest::start(const std::string& commandLine, const std::string& folderName,
                        const FolderSpelling& spelling, const std::string& startIn) {
    // The old object goes first: the assignment below builds the new Kaeru before it drops the old
    // one, so without this line both would exist at once.
    app.reset();
    app = std::make_unique<Kaeru>(commandLine, folderName, spelling, startIn);
    if (!app->started())
        throw std::runtime_error(
            "kaeru did not come up: no window of its main loop on the screen (" + app->whyNotUp() +
            ")");
    return *app;
}

bool waitForProgress(const Kaeru& k, int total, std::string& seen, std::size_t progressLine) {
    // The expected start is a full-width space and the message line up to its first '%', where the
    // varying part begins; with a total of 12 the text must also hold " / 12". `seen` keeps the
    // last text read even on a timeout, so the caller can report it.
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

Box clickChange(Kaeru& k, const std::string& path, const std::string& ext) {
    k.typeInto(pathField, path);
    k.typeInto(extField, ext);
    // A mismatch is recorded but does not stop the click, so the caller still gets whatever box
    // comes up, or an empty one.
    EXPECT_EQ(k.text(pathField), path);
    EXPECT_EQ(k.text(extField), ext);
    k.clickControl(changeButton);
    return k.waitForBox(20000);
}

bool isChangeQuestion(const Box& box) {
    // Only the end of the text is compared, so whatever precedes the closing line is left to the
    // caller to check.
    const std::string text = box.text();
    const std::string last = messageLine(text::confirmChange);
    return text.size() >= last.size() &&
           text.compare(text.size() - last.size(), last.size(), last) == 0;
}

bool decline(Kaeru& k, Box box) {
    if (!box) return false;
    // A box without a No button is taken for a plain notice and closed with OK. Otherwise No
    // brings up a second box, the cancellation notice, which has to be closed as well.
    if (!box.hasButton(idNo)) return box.answer(idOk);
    if (!box.answer(idNo)) return false;
    Box notice = k.waitForBox();
    EXPECT_TRUE(notice) << "no notice after No";
    EXPECT_EQ(notice.text(), messageLine(text::changeCancelled));
    return notice && notice.answer(idOk);
}

void requestChange(Kaeru& k, const std::string& path, const std::string& ext, std::string* question,
                   std::vector<ListRow>* rows) {
    Box asked = clickChange(k, path, ext);
    // A failed ASSERT leaves only this function, not the calling test, which goes on unless it
    // checks for a fatal failure. The out parameters are then possibly unset.
    ASSERT_TRUE(asked) << "no question";
    const std::string text = asked.text();
    ASSERT_TRUE(isChangeQuestion(asked)) << "not the question: " << text;
    ASSERT_EQ(asked.caption(), messageLine(text::programTitle));
    // The text and the rows are taken before Yes is answered, while the box is still there to be
    // read.
    if (question) *question = text;
    if (rows) *rows = asked.listRows();
    ASSERT_TRUE(asked.answer(idYes));
}

} // namespace e2e
