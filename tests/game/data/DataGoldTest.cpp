/*
 * Checks the gold, sliver and gift pack records against the preference store. Each case seeds the
 * store directly, makes one change through DataGold, then reads the result back, so a change has
 * to start from what the store holds at that moment. Gold and sliver are linked: a sliver change
 * may carry into gold or borrow from it, while the piggy bank is a separate amount with its own
 * limit and event.
 */
#include "game/data/DataGold.h"

#include <gtest/gtest.h>

#include "engine/services/Prefs.h"
#include "support/GameHarness.h"

namespace {
using engine::Prefs;

class DataGoldTest : public testing::Test {
protected:
    GameHarness harness;
    DataGold gold;
};

TEST_F(DataGoldTest, GoldAndPiggyBankChangesStayWithinTheirBounds) {
    struct Case {
        int stored, change, expected;
    };
    // Gold is held between 0 and 99999: 99990 + 9 just fits, 99990 + 10 is cut to 99999, and 20 -
    // 50 stops at 0. The last row changes nothing and still expects one announcement.
    const Case goldCases[] = {{0, 100000, 99999}, {20, -50, 0}, {99990, 9, 99999}, {99990, 10, 99999},
                              {500, -500, 0},     {10, 5, 15},  {0, 0, 0}};
    for (const Case& c : goldCases) {
        SCOPED_TRACE(testing::Message() << "gold " << c.stored << " change " << c.change);
        Prefs::SetInt("GoldValue", c.stored);
        int raised = 0;
        gold.OnChangeGold.Subscribe([&] { ++raised; });
        gold.ChangeGoldValue(c.change);
        // The handler refers to this pass's `raised`, so it must go before the pass ends, or the
        // next change would write to a dead variable.
        gold.OnChangeGold.Clear();
        EXPECT_EQ(gold.GetGoldValue(), c.expected);
        EXPECT_EQ(Prefs::GetInt("GoldValue"), c.expected);
        EXPECT_EQ(raised, 1);
    }

    // The piggy bank is full at 600, so 0 + 700 gives 600 and 599 + 1 lands exactly on the limit.
    const Case piggyCases[] = {{0, 700, 600}, {599, 1, 600}, {20, -50, 0}, {300, 50, 350}};
    for (const Case& c : piggyCases) {
        SCOPED_TRACE(testing::Message() << "piggy bank " << c.stored << " change " << c.change);
        Prefs::SetInt("PiggyBankGoldValue", c.stored);
        int raised = 0;
        gold.OnChangePiggyBankGold.Subscribe([&] { ++raised; });
        gold.ChangePiggyBankGoldValue(c.change);
        gold.OnChangePiggyBankGold.Clear();
        EXPECT_EQ(gold.GetPiggyBankGoldValue(), c.expected);
        EXPECT_EQ(raised, 1);
    }
}

TEST_F(DataGoldTest, SliverCarriesThousandsIntoGoldAndBorrowsForADebt) {
    struct Case {
        int gold, sliver, change, expectedGold, expectedSliver;
    };
    // A thousand slivers make one gold. In the first row 10 gold and 400 slivers are 10400; less
    // 500 that is 9900, or 9 gold and 900 slivers. In the row that starts at 99999 gold, 500 + 600
    // gives 1100: the carried gold is lost at the cap and 100 slivers stay.
    const Case cases[] = {
        {10, 400, -500, 9, 900},
        {10, 400, -1400, 9, 0},
        {10, 800, 2300, 13, 100},
        {10, 0, -1, 9, 999},
        {10, 999, 1, 11, 0},
        {10, 0, -3000, 7, 0},
        {10, 0, -3001, 6, 999},
        {10, 250, 0, 10, 250},
        {99999, 500, 600, 99999, 100},
        // Exactly all the player has: nothing may be left over.
        {1, 400, -1400, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gold " << c.gold << " sliver " << c.sliver << " change " << c.change);
        Prefs::SetInt("GoldValue", c.gold);
        Prefs::SetInt("SliverValue", c.sliver);
        int raised = 0;
        gold.OnChangeGold.Subscribe([&] { ++raised; });
        gold.ChangeSliverValue(c.change);
        gold.OnChangeGold.Clear();
        EXPECT_EQ(gold.GetGoldValue(), c.expectedGold);
        EXPECT_EQ(gold.GetSliverValue(), c.expectedSliver);
        // Only a lower bound, because a change that touches both amounts may announce itself more
        // than once.
        EXPECT_GE(raised, 1);
    }
}

TEST_F(DataGoldTest, AGiftPackBoughtIsRememberedByItselfAndAnnounced) {
    int raised = 0;
    gold.OnChangeGiftType.Subscribe([&] { ++raised; });
    gold.SetGiftBought(3);

    EXPECT_EQ(Prefs::GetInt("IsGiftBought3"), 1);
    // The neighbouring packs are read too, so a flag shared between packs would show up here.
    for (int pack = 0; pack <= 5; ++pack) EXPECT_EQ(gold.IsGiftBought(pack), pack == 3) << "pack " << pack;
    EXPECT_EQ(raised, 1);
}

}  // namespace
