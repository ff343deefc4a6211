// The title strip's two looks, each with the program title drawn on it.

#include "tests/e2e/harness.h"

namespace e2e {
namespace {

class TitleStrip : public KaeruTest {};

TEST_F(TitleStrip, LookFollowsTheForegroundWindow) {
    auto& k = start();
    EXPECT_TRUE(k.waitForStripLook(StripLook::active)) << "shows " << nameOf(k.stripLook());
    {
        OtherWindow other(RECT{20, 20, 220, 120}, false);
        ASSERT_TRUE(other.activate());
        EXPECT_TRUE(k.waitForStripLook(StripLook::inactive)) << "shows " << nameOf(k.stripLook());
        k.activate();
        ASSERT_TRUE(k.ownsForeground());
        EXPECT_TRUE(k.waitForStripLook(StripLook::active)) << "shows " << nameOf(k.stripLook());
        ASSERT_TRUE(other.activate());
        EXPECT_TRUE(k.waitForStripLook(StripLook::inactive)) << "shows " << nameOf(k.stripLook());
    }
}

} // namespace
} // namespace e2e
