/*
 * Checks that gold is granted only when the host's answer matches a purchase the game asked for.
 * BuyItem records a waiting request and sends a message; the answer comes back through the
 * SystemNotify object, takes one request off and opens the reward panel. The desktop store plays
 * the host in the last two tests, first turning purchases down and then approving them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/Host.h"
#include "engine/services/LogCapture.h"
#include "game/data/ManagerData.h"
#include "game/economy/PanelBonus.h"
#include "game/frame/ManagerPanel.h"
#include "game/platform/DesktopStore.h"
#include "game/platform/SystemPorting.h"
#include "support/GameHarness.h"
#include "support/KilledChild.h"

namespace {

class PurchaseTest : public ::testing::Test {
protected:
    PurchaseTest() {
        engine::Host::ClearSentMessages();
        game.OpenScene(SceneName::Main);
        game.Step(2);
    }
    // The approval switch is static, so it is turned off here even when a test fails halfway.
    ~PurchaseTest() override { DesktopStore::SetApproving(false); }

    void Answer(int product) {
        engine::Host::Deliver("SystemNotify", "notifyItemBought", std::to_string(product));
        game.Step(1);
    }
    static int Gold() { return ManagerData::Instance()->dataGold.GetGoldValue(); }
    static bool BonusOpen() { return ManagerPanel::Instance()->IsTop(PanelType::PanelBonus); }

    GameHarness game;
};

TEST_F(PurchaseTest, OnlyAnAnswerToAWaitingRequestGrantsAndEachRequestOnce) {
    struct Case {
        const char* name;
        std::vector<int> asked;
        std::vector<int> answered;
        int goldGranted;
        bool refusalLogged;
        int packOneStillWaiting;
    };
    // Pack 1 grants 150 and pack 2 grants 500. In the last case the first two answers use up both
    // requests for 650 in total, and the third finds nothing waiting and is logged.
    const std::vector<Case> cases = {
        {"asked once, answered once", {1}, {1}, 150, false, 0},
        {"asked once, answered twice", {1}, {1, 1}, 150, true, 0},
        {"never asked", {}, {2}, 0, true, 0},
        {"asked for another pack", {1}, {2}, 0, true, 1},
        {"asked twice, answered twice", {1, 1}, {1, 1}, 300, false, 0},
        {"asked for two packs, answered three times", {2, 1}, {1, 2, 1}, 650, true, 0},
    };
    DataPurchase& purchases = ManagerData::Instance()->dataPurchase;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = Gold();
        for (int product : c.asked) SystemPorting::BuyItem(product);
        // The capture begins after the requests, so it holds only what the answers cause.
        const engine::LogCapture log;
        for (int product : c.answered) {
            Answer(product);
            if (BonusOpen()) ManagerPanel::Instance()->ExitPanel();
            game.StepSeconds(1.0);
        }
        EXPECT_EQ(Gold(), before + c.goldGranted);
        EXPECT_EQ(log.Contains("no purchase of product"), c.refusalLogged) << log.Text();
        EXPECT_EQ(purchases.GetWaiting(1), c.packOneStillWaiting);
        EXPECT_EQ(purchases.GetWaiting(2), 0);
        // The case answered with the wrong pack leaves a request for pack 1 behind. It is used up
        // here so that the next case starts with none.
        while (purchases.TakeWaiting(1)) {}
    }
}

TEST_F(PurchaseTest, ARequestOutlivesAGameKilledBeforeTheHostAnswered) {
    const int before = Gold();
    // SIGKILL gives the child no chance to save on exit, so the request has to be stored by the
    // time BuyItem returns. The parent then answers it from the same data directory.
    ASSERT_TRUE(KilledInChild(game.DataDir(), [] {
        SystemPorting::BuyItem(3);
        raise(SIGKILL);
    }));
    Answer(3);
    EXPECT_TRUE(BonusOpen());
    EXPECT_EQ(Gold(), before + 1000);
}

TEST_F(PurchaseTest, TheDesktopStoreSaysPurchasesAreNotAvailable) {
    const int before = Gold();
    SystemPorting::BuyItem(4);
    // A purchase is sent as 50 plus the product number.
    EXPECT_EQ(engine::Host::SentMessages(), std::vector<int>{54});
    game.Step(1);
    EXPECT_NE(engine::GameObject::Find("/UIStoreNotice"), nullptr);
    // Waits past the time an approval would take, to show that none comes.
    game.StepSeconds(DesktopStore::kApprovalDelay + 1.0);
    EXPECT_FALSE(BonusOpen());
    EXPECT_EQ(Gold(), before);
}

TEST_F(PurchaseTest, ForDevelopmentTheDesktopStoreApprovesAfterASecond) {
    DesktopStore::SetApproving(true);
    const int before = Gold();
    SystemPorting::BuyItem(2);
    game.StepSeconds(DesktopStore::kApprovalDelay * 0.5);
    EXPECT_FALSE(BonusOpen());
    EXPECT_EQ(Gold(), before);
    // Half the delay has already passed, so this step ends at one and a half times the delay,
    // clear of the boundary.
    game.StepSeconds(DesktopStore::kApprovalDelay);
    EXPECT_TRUE(BonusOpen());
    EXPECT_EQ(PanelBonus::bonus, (RewardVector{500}));
    EXPECT_EQ(Gold(), before + 500);
    EXPECT_EQ(engine::GameObject::Find("/UIStoreNotice"), nullptr);
}

}  // namespace
