/*
 * Checks the timed offer, whose end is stored when it opens and compared with the clock on each
 * read. The time left is kept between zero and twenty minutes, whatever the clock does.
 */
#include "game/data/DataMagicWandGift.h"

#include <gtest/gtest.h>

#include "engine/services/Prefs.h"
#include "support/GameHarness.h"

namespace {

class DataMagicWandGiftTest : public testing::Test {
protected:
    GameHarness harness;
    DataMagicWandGift gift;
};

TEST_F(DataMagicWandGiftTest, TheOfferStaysOpenTwentyMinutesAndNeverCountsBelowZero) {
    gift.InitMagicWandGiftTime();
    EXPECT_EQ(gift.GetMagicWandGiftTime(), 0);

    harness.Clock().Set({2026, 100, 12, 50, 30});
    gift.SetMagicWandGiftTime();
    // The end minute is stored as 50 + 20 without carrying into the hour, so readers must accept
    // values above 59.
    EXPECT_EQ(engine::Prefs::GetInt("JokerPackTimeMinute"), 70);
    EXPECT_EQ(gift.GetMagicWandGiftTime(), 1200);
    harness.Clock().AdvanceSeconds(61);
    EXPECT_EQ(gift.GetMagicWandGiftTime(), 1139);
    harness.Clock().AdvanceSeconds(1139);
    EXPECT_EQ(gift.GetMagicWandGiftTime(), 0);
    harness.Clock().AdvanceSeconds(3600);
    EXPECT_EQ(gift.GetMagicWandGiftTime(), 0);
}

TEST_F(DataMagicWandGiftTest, AcrossTheTurnOfTheYearTheOfferKeepsItsTimeAndAClosedOneStaysClosed) {
    harness.Clock().Set({2025, 365, 23, 50, 0});
    gift.SetMagicWandGiftTime();
    harness.Clock().Set({2026, 1, 0, 5, 0});
    // Opened at 23:50, the offer ends at 00:10, so 300 seconds remain at 00:05.
    EXPECT_EQ(gift.GetMagicWandGiftTime(), 300);

    harness.Clock().Set({2025, 200, 12, 0, 0});
    gift.InitMagicWandGiftTime();
    harness.Clock().Set({2026, 1, 0, 5, 0});
    EXPECT_EQ(gift.GetMagicWandGiftTime(), 0);

    harness.Clock().Set({2026, 100, 12, 0, 0});
    gift.SetMagicWandGiftTime();
    harness.Clock().Set({2026, 100, 11, 0, 0});
    // An hour back would leave 4800 seconds; the answer is capped at 1200.
    EXPECT_EQ(gift.GetMagicWandGiftTime(), 1200);
}

}  // namespace
