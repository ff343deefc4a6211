// The change button's question: No shows the notice, and the loop comes back
// as it was, however often that happens; a request it refuses is told at
// once, as often.

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

class ChangeButton : public KaeruTest {
  protected:
    TempFolder data{"button"};
};

TEST_F(ChangeButton, NoShowsTheNoticeAndTheTitleComesBack) {
    const std::string file = data.file("a.txt");
    auto& k = start();
    Box confirmation = clickChange(k, file, ".log");
    ASSERT_TRUE(confirmation) << "no question";
    EXPECT_TRUE(isChangeQuestion(confirmation)) << confirmation.text();
    EXPECT_EQ(confirmation.caption(), messageLine(text::programTitle));
    EXPECT_TRUE(confirmation.hasButton(idYes));
    EXPECT_TRUE(confirmation.hasButton(idNo));
    EXPECT_FALSE(confirmation.hasButton(idOk));
    ASSERT_TRUE(confirmation.answer(idNo));

    Box notice = k.waitForBox();
    ASSERT_TRUE(notice) << "no notice after No";
    EXPECT_EQ(notice.text(), messageLine(text::changeCancelled));
    EXPECT_EQ(notice.caption(), messageLine(text::programTitle));
    EXPECT_TRUE(notice.hasButton(idOk));
    EXPECT_FALSE(notice.hasButton(idNo));
    ASSERT_TRUE(notice.answer(idOk));

    EXPECT_TRUE(k.waitForStripLook(StripLook::active)) << "shows " << nameOf(k.stripLook());
    EXPECT_TRUE(k.waitForCloseLook(CloseLook::normal)) << "shows " << nameOf(k.closeLook());
    settle(500);
    EXPECT_TRUE(k.dialogs().empty());
    EXPECT_EQ(windowText(k.main()), messageLine(text::programTitle));
}

TEST_F(ChangeButton, ManyRefusalsUseNoMoreMemoryOrStack) {
    auto& k = start();
    std::size_t firstBytes = 0, firstStack = 0;
    const int rounds = 30;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The path field at rest names nothing: refused at once.
        k.clickControl(changeButton);
        Box refusal = k.waitForBox();
        ASSERT_TRUE(refusal) << "no refusal (kaeru " << (k.running() ? "runs" : "has ended") << ")";
        EXPECT_EQ(refusal.text(), messageLine(text::pathNotFound));
        ASSERT_TRUE(refusal.answer(idOk));
        ASSERT_TRUE(k.waitForStripLook(StripLook::active));
        if (round == 1) {
            firstBytes = k.privateBytes();
            // The least of many readings in the running loop: its shallowest point.
            firstStack = k.stackInUse(200);
        }
    }
    const std::size_t lastBytes = k.privateBytes(), lastStack = k.stackInUse(200);
    ASSERT_GT(firstBytes, 0u) << "the process's memory cannot be read";
    ASSERT_GT(firstStack, 0u) << "the thread's stack cannot be read";
    // A leak of a few kilobytes a round would show over 29 rounds.
    EXPECT_LT(lastBytes, firstBytes + 2 * 1024 * 1024)
        << "private bytes went from " << firstBytes << " to " << lastBytes;
    // A loop entered anew inside the old one would be deeper by its frames.
    EXPECT_LE(lastStack, firstStack + 256)
        << "stack in use went from " << firstStack << " to " << lastStack << " bytes";
    RecordProperty("private_bytes",
                   std::to_string(firstBytes) + " to " + std::to_string(lastBytes));
    RecordProperty("stack_in_use", std::to_string(firstStack) + " to " + std::to_string(lastStack));
}

} // namespace
} // namespace e2e
