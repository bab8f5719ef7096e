/*
 * Checks the gold display against the stored gold while granted coins fly into it. A grant stores
 * the whole amount at once, holds the display back by it and lets the number catch up as coins
 * land. The tests therefore compare two values over time: the store, which must be right from the
 * first moment, and the text, which follows on a timetable of one coin every 0.2 s and 1.2 s of
 * flight.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/EventSystem.h"
#include "game/data/ManagerData.h"
#include "game/data/RewardCredit.h"
#include "game/economy/UIGold.h"
#include "support/GameHarness.h"
#include "support/KilledChild.h"

namespace {

class UIGoldTest : public ::testing::Test {
protected:
    UIGoldTest() {
        game.OpenScene(SceneName::Main);
        game.Step(2);
    }
    static UIGold& Display() { return *UIGold::instance.Get(); }
    // Gold granted as the reward panel grants it: stored at once, then flown into the display.
    static void Grant(int gold, glm::vec3 from) {
        // The credit comes first and its result goes to HoldBack, so the display keeps the old
        // number until FlyGold's coins arrive. Without the hold the text would show the new gold
        // before any coin had landed.
        Display().HoldBack(RewardCredit::Credit(RewardVector{gold}));
        Display().FlyGold(gold, from);
    }
    static int Gold() { return ManagerData::Instance()->dataGold.GetGoldValue(); }

    GameHarness game;
};

TEST_F(UIGoldTest, TheDisplayFollowsTheGold) {
    ManagerData::Instance()->dataGold.ChangeGoldValue(250);
    EXPECT_EQ(Display().goldValue->text, "250");
    // 1000 sliver make one gold, so 2500 add two to the 250 shown and the remaining 500 do not
    // appear.
    ManagerData::Instance()->dataGold.ChangeSliverValue(2500);
    EXPECT_EQ(Display().goldValue->text, "252");
}

TEST_F(UIGoldTest, GoldIsSplitIntoCoinsOfTwoUpToABoundThenIntoEvenShares) {
    struct Case {
        int gold;
        std::vector<int> coins;
    };
    // Up to 40 gold the coins are worth 2 and an odd amount ends in a coin of 1, so 39 makes 20
    // coins. Above that the count stays at 20 and the remainder is spread from the front: 50 / 20
    // is 2 with 10 left over, so the first ten coins carry 3.
    const std::vector<Case> cases = {
        {1, {1}},
        {2, {2}},
        {7, {2, 2, 2, 1}},
        {25, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}},
        {39, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}},
        {50, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {10000, std::vector<int>(UIGold::kMostCoins, 500)},
    };
    for (const Case& c : cases) {
        const int before = Gold();
        Grant(c.gold, {0.f, 0.f, 0.f});
        EXPECT_EQ(Display().goldGoCount, static_cast<int>(c.coins.size())) << c.gold << " gold";
        EXPECT_EQ(Display().goldAddValue, c.coins) << c.gold << " gold";
        EXPECT_EQ(Gold(), before + c.gold) << "stored when granted";
        EXPECT_EQ(Display().goldValue->text, std::to_string(before)) << "shown as the coins land";
        // The last of n coins leaves at (n - 1) x 0.2 s and lands 1.2 s later, at n x 0.2 + 1 s.
        // The other half second is slack.
        game.StepSeconds(c.coins.size() * 0.2 + 1.5);
        EXPECT_EQ(Display().goldValue->text, std::to_string(before + c.gold));
        EXPECT_EQ(Display().FlyingGold(), 0);
    }
}

TEST_F(UIGoldTest, TheDisplayCountsUpCoinByCoinWhileTouchesAreBlocked) {
    const int before = Gold();
    Grant(40, {0.f, -1.f, 0.f});
    EXPECT_EQ(Gold(), before + 40);
    EXPECT_FALSE(engine::EventSystem::InputEnabled());
    game.StepSeconds(1.25);
    EXPECT_EQ(Display().goldValue->text, std::to_string(before + 2)) << "coin 0 leaves at once, lands after 1.2 s";
    // Brings the time since the grant to 4.9 s. Coin 18 landed at 4.8 s, so 19 coins of 2 are
    // counted.
    game.StepSeconds(4.9 - 1.25);
    EXPECT_EQ(Display().goldValue->text, std::to_string(before + 38)) << "coin 19 leaves at 3.8 s, lands at 5.0 s";
    EXPECT_FALSE(engine::EventSystem::InputEnabled());
    game.StepSeconds(0.2);
    EXPECT_EQ(Display().goldValue->text, std::to_string(before + 40));
    EXPECT_TRUE(engine::EventSystem::InputEnabled()) << "touches come back 20 x 0.2 + 1 s after the start";
    EXPECT_EQ(Display().FlyingGold(), 0);
}

TEST_F(UIGoldTest, AnyAmountFliesInAFewSeconds) {
    Grant(10000, {0.f, 0.f, 0.f});
    game.StepSeconds(UIGold::kMostCoins * 0.2 + 1.1);
    EXPECT_TRUE(engine::EventSystem::InputEnabled());
    EXPECT_EQ(Display().goldValue->text, "10000");
}

TEST_F(UIGoldTest, AGameKilledWhileTheCoinsFlyKeepsTheGold) {
    const int before = Gold();
    ASSERT_TRUE(KilledInChild(game.DataDir(), [this] {
        Grant(10000, {0.f, 0.f, 0.f});
        // The first coin lands after 1.2 s, so the child dies before the display has counted
        // anything. SIGKILL cannot be caught, so no exit code gets a chance to save the gold.
        game.StepSeconds(1.0);
        raise(SIGKILL);
    }));
    EXPECT_EQ(Gold(), before + 10000);
}

TEST_F(UIGoldTest, ASceneChangeWhileTheCoinsFlyCreditsTheGoldOnce) {
    const int before = Gold();
    Grant(40, {0.f, 0.f, 0.f});
    game.StepSeconds(2.0);
    game.OpenScene(SceneName::Level);
    game.Step(2);
    EXPECT_EQ(Gold(), before + 40);
    // Longer than the 5 s the whole flight would have taken, so a coin that survived the scene
    // change and paid again would show here.
    game.StepSeconds(6.0);
    EXPECT_EQ(Gold(), before + 40) << "and only once";
    EXPECT_EQ(Display().goldValue->text, std::to_string(before + 40));
}

TEST_F(UIGoldTest, GoldArrivingOverTheCapIsClamped) {
    ManagerData::Instance()->dataGold.ChangeGoldValue(99990);
    // Only 9 of the 40 fit under the cap of 99999. The display still starts from 99990 and must
    // stop at the cap, though the coins flown are worth more than was stored.
    Grant(40, {0.f, 0.f, 0.f});
    EXPECT_EQ(Gold(), 99999);
    EXPECT_EQ(Display().goldValue->text, "99990");
    game.StepSeconds(6.0);
    EXPECT_EQ(Display().goldValue->text, "99999");
}

}  // namespace
