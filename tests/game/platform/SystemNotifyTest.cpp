/*
 * Checks the bridge through which the host reports purchases and videos to the game, and the
 * message codes the game sends the other way. A test first makes the request through SystemPorting
 * where one is needed, then delivers the host's answer by object and method name as text. Rewards
 * are read from the bonus panel's static value, and the resulting gold, gift and piggy bank state
 * from the player's data. Several of these values are static or stored, so the fixture resets the
 * flag, the bonus and the sent messages before opening a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/Host.h"
#include "engine/services/LogCapture.h"
#include "engine/services/Prefs.h"
#include "game/data/ManagerData.h"
#include "game/economy/PanelBonus.h"
#include "game/economy/RewardGrant.h"
#include "game/frame/ManagerPanel.h"
#include "game/platform/SystemNotify.h"
#include "game/platform/SystemPorting.h"
#include "support/GameHarness.h"

namespace {

class SystemNotifyTest : public ::testing::Test {
protected:
    SystemNotifyTest() {
        // The flag, the bonus and the message list belong to the process and not to a scene, so
        // values from an earlier test would still be there.
        SystemNotify::isVideoReady = false;
        PanelBonus::bonus = {};
        engine::Host::ClearSentMessages();
        game.OpenScene(SceneName::Main);
        game.Step(2);
    }
    void Callback(const std::string& method, const std::string& argument) {
        // Delivery finds its target by name, so a scene with a SystemNotify object must be open.
        // The frame afterwards lets the game act on the message before the test looks.
        engine::Host::Deliver("SystemNotify", method, argument);
        game.Step(1);
    }
    // The host's answer to a purchase the game asked for.
    void Bought(int product) {
        SystemPorting::BuyItem(product);
        Callback("notifyItemBought", std::to_string(product));
    }
    // The host's report of a video the game asked for.
    void Watched(const std::string& argument) {
        // Without this request the report that follows would pay nothing, because each video is
        // paid against a waiting request.
        SystemPorting::OpenVideoAd();
        Callback("addGold", argument);
    }
    // True only while the bonus panel is on top, so a panel opened over it would also make this
    // false.
    static bool BonusOpen() { return ManagerPanel::Instance()->IsTop(PanelType::PanelBonus); }
    // Fills the gold and lives slots and gives the same number of each of the seven tools.
    // Tools(200, 0, 1) is 200 gold, no lives and one of every tool.
    static RewardVector Tools(int gold, int lives, int each) {
        RewardVector v{gold, lives};
        for (int i = RewardIndex::FirstTool; i < RewardIndex::FirstTool + 7; ++i) v[i] = each;
        return v;
    }

    GameHarness game;
};

struct Grant {
    int product;
    RewardVector reward;
};

TEST_F(SystemNotifyTest, EveryProductOpensTheRewardPanelWithItsGoods) {
    // Product 13 is left out because its reward is whatever the piggy bank holds, and it has tests
    // of its own below.
    const std::vector<Grant> grants = {
        {1, {150}},
        {2, {500}},
        {3, {1000}},
        {4, {2500}},
        {5, {5000}},
        {6, {10000}},
        {7, Tools(200, 0, 1)},
        {8, Tools(500, 0, 1)},
        {9, Tools(1000, 0, 3)},
        {10, Tools(2500, 0, 5)},
        {11, Tools(5000, 0, 8)},
        {12, Tools(10000, 0, 20)},
        {14, {150, 5, 1}},
        {15, {80, 0, 1}},
        {16, {100, 0, 5}},
        {17, {150, 0, 8}},
        {18, Tools(0, 5, 2)},
    };
    for (const Grant& grant : grants) {
        SCOPED_TRACE("product " + std::to_string(grant.product));
        Bought(grant.product);
        EXPECT_TRUE(BonusOpen());
        EXPECT_EQ(PanelBonus::bonus, grant.reward);
        // The panel is closed and given a second to go, since one left open would make the next
        // product's check pass without opening anything.
        ManagerPanel::Instance()->ExitPanel();
        game.StepSeconds(1.0);
    }
}

TEST_F(SystemNotifyTest, GiftPacksAreMarkedBoughtBeforeTheirRewardShows) {
    DataGold& gold = ManagerData::Instance()->dataGold;
    int giftChanges = 0;
    gold.OnChangeGiftType.Subscribe([&giftChanges] { ++giftChanges; });
    Bought(9);
    // Product 9 marks pack 2 and leaves pack 1 untouched. Product 14 is recorded under its own
    // preference key, and each of the two purchases raises the change event once.
    EXPECT_TRUE(gold.IsGiftBought(2));
    EXPECT_FALSE(gold.IsGiftBought(1));
    Bought(14);
    EXPECT_EQ(engine::Prefs::GetInt("IsFirstGiftBought"), 1);
    EXPECT_EQ(giftChanges, 2);
}

TEST_F(SystemNotifyTest, APiggyBankWithMoreThanTheGoldCapCanTakeKeepsTheRest) {
    DataGold& gold = ManagerData::Instance()->dataGold;
    gold.ChangePiggyBankGoldValue(600);
    SystemPorting::BuyItem(13);
    // Gold won while the store was charging.
    gold.ChangeGoldValue(99500);
    Callback("notifyItemBought", "13");
    EXPECT_EQ(PanelBonus::bonus, (RewardVector{499}));
    EXPECT_EQ(gold.GetGoldValue(), DataGold::goldMaxValue);
    EXPECT_EQ(gold.GetPiggyBankGoldValue(), 101);
}

TEST_F(SystemNotifyTest, ThePiggyBankIsPaidOutAndEmptied) {
    ManagerData::Instance()->dataGold.ChangePiggyBankGoldValue(420);
    // All 420 fit under the cap here, so the bank ends at zero.
    Bought(13);
    EXPECT_TRUE(BonusOpen());
    EXPECT_EQ(PanelBonus::bonus, (RewardVector{420}));
    EXPECT_EQ(ManagerData::Instance()->dataGold.GetPiggyBankGoldValue(), 0);
}

TEST_F(SystemNotifyTest, ArgumentsThatAreNoProductChangeNothingAndAreLogged) {
    // Product 13 would empty this bank, so the 300 still there at the end shows that "-13" was not
    // taken for 13.
    ManagerData::Instance()->dataGold.ChangePiggyBankGoldValue(300);
    // Products run from 1 to 18, so 0 and 19 sit just outside. The rest are digits mixed with
    // letters or blanks, a number too large for an integer and a very long argument, none of which
    // may be read in part: "9x" must not buy product 9.
    const std::vector<std::string> bad = {
        "", "0", "19", "-13", "abc", "9x", " 9", "9 ", "1e3", "99999999999999999999", std::string(5000, '7')};
    for (const std::string& argument : bad) {
        SCOPED_TRACE("argument of " + std::to_string(argument.size()) + " characters: " + argument.substr(0, 20));
        const engine::LogCapture log;
        Callback("notifyItemBought", argument);
        EXPECT_FALSE(BonusOpen());
        EXPECT_TRUE(log.Contains("notifyItemBought")) << log.Text();
        EXPECT_LT(log.Text().size(), 200u) << "the log shows a short view of the argument";
    }
    EXPECT_EQ(ManagerData::Instance()->dataGold.GetPiggyBankGoldValue(), 300);
    for (int pack = 0; pack < 6; ++pack) EXPECT_FALSE(ManagerData::Instance()->dataGold.IsGiftBought(pack));
}

TEST_F(SystemNotifyTest, VideoReadyShowsTheOffersOnlyForOne) {
    engine::GameObject* offer = engine::GameObject::Create("VideoOffer");
    // The offer is added to the component of the open scene, which switches every object in its
    // list together with the flag.
    engine::GameObject::Find("/SystemNotify")->GetComponent<SystemNotify>()->gift.emplace_back(offer);
    struct Case {
        std::string argument;
        bool ready;
    };
    // Each case starts from the previous one's state: only a number changes it.
    const std::vector<Case> cases = {{"1", true}, {"", true},   {"yes", true}, {"0", false},
                                     {"1", true}, {"2", false}, {"x1", false}, {"1", true}};
    const engine::LogCapture quiet;
    for (const Case& c : cases) {
        SCOPED_TRACE("argument '" + c.argument + "'");
        Callback("notifyVideoReady", c.argument);
        EXPECT_EQ(SystemNotify::isVideoReady, c.ready);
        EXPECT_EQ(offer->ActiveSelf(), c.ready);
    }
}

TEST_F(SystemNotifyTest, TheVideoFlagOutlivesTheSceneAndSetsTheNextScenesOffers) {
    Callback("notifyVideoReady", "1");
    game.OpenScene(SceneName::Level);
    engine::GameObject* offer = engine::GameObject::Create("VideoOffer");
    engine::GameObject::Find("/SystemNotify")->GetComponent<SystemNotify>()->gift.emplace_back(offer);
    // Switched off by hand, so only the flag kept from the previous scene can turn it on again
    // during the next two frames.
    offer->SetActive(false);
    game.Step(2);
    EXPECT_TRUE(offer->ActiveSelf());
}

TEST_F(SystemNotifyTest, AWatchedVideoPaysFiveGoldThroughTheRewardPanel) {
    const int before = ManagerData::Instance()->dataGold.GetGoldValue();
    // The argument plays no part: the amount is fixed, so arbitrary text pays the same five gold.
    Watched("whatever the host sends");
    EXPECT_TRUE(BonusOpen());
    EXPECT_EQ(PanelBonus::bonus, (RewardVector{5}));
    ManagerPanel::Instance()->ExitPanel();
    // The gold is compared only after the panel has closed and time has passed for the payout to
    // finish.
    game.StepSeconds(8.0);
    EXPECT_EQ(ManagerData::Instance()->dataGold.GetGoldValue(), before + 5);
}

TEST_F(SystemNotifyTest, AVideoPaysOnceForEachRequestEvenAcrossARestart) {
    const int before = ManagerData::Instance()->dataGold.GetGoldValue();
    {
        const engine::LogCapture log;
        Callback("addGold", "");
        EXPECT_FALSE(BonusOpen()) << "a video nobody asked for pays nothing";
        EXPECT_TRUE(log.Contains("no rewarded video is waiting")) << log.Text();
    }
    // The request is made before the restart and answered after it, so it has to be stored outside
    // the objects the restart throws away.
    SystemPorting::OpenVideoAd();
    game.Restart();
    game.OpenScene(SceneName::Main);
    game.Step(2);
    Callback("addGold", "");
    EXPECT_TRUE(BonusOpen()) << "the request survives the restart";
    ManagerPanel::Instance()->ExitPanel();
    game.StepSeconds(8.0);
    // The first report used up the request, so a repeat finds none waiting. Of the three reports
    // in this test, only one pays.
    Callback("addGold", "");
    EXPECT_FALSE(BonusOpen()) << "the same video reported again";
    game.StepSeconds(2.0);
    EXPECT_EQ(ManagerData::Instance()->dataGold.GetGoldValue(), before + SystemNotify::kVideoGold);
}

TEST_F(SystemNotifyTest, RewardsGoToTheRegisteredHandlerAndWithoutOneAreLogged) {
    struct RestorePanel {
        // The handler is shared by all tests. A destructor puts the default one back however the
        // test ends, so later tests get their reward panel again.
        ~RestorePanel() { SystemNotify::SetRewardHandler(&RewardGrant::Grant); }
    } restore;
    std::vector<RewardVector> shown;
    SystemNotify::SetRewardHandler([&shown](const RewardVector& reward) { shown.push_back(reward); });
    Watched("");
    EXPECT_EQ(shown, (std::vector<RewardVector>{RewardVector{5}}));
    EXPECT_FALSE(BonusOpen()) << "the bridge opens no panel of its own";

    // With no handler the report is logged and nothing is shown. The count of one at the end
    // proves that the earlier handler was really released.
    SystemNotify::SetRewardHandler(nullptr);
    {
        const engine::LogCapture log;
        Watched("");
        EXPECT_TRUE(log.Contains("nothing is registered to show it")) << log.Text();
    }
    EXPECT_EQ(shown.size(), 1u);
}

TEST(SystemPortingTest, MessagesCarryTheirCodes) {
    GameHarness game;
    // Cleared after the harness is built, so the list holds only what the calls below send.
    engine::Host::ClearSentMessages();
    SystemPorting::EnterStage(37);
    SystemPorting::WinStage(37);
    SystemPorting::LoseStage(400);
    SystemPorting::BuyItem(9);
    SystemPorting::OpenShare();
    SystemPorting::OpenVideoAd();
    SystemPorting::Open5Star();
    SystemPorting::OpenRank();
    // Stage messages add the level to a base: 20000 + 37 on entering, 30000 + 37 on winning and
    // 40000 + 400 on losing. A purchase is 50 plus the product, so 9 gives 59. The remaining four
    // are fixed codes, and the comparison also checks the order of sending.
    EXPECT_EQ(engine::Host::SentMessages(), (std::vector<int>{20037, 30037, 40400, 59, 1, 8, 30, 101}));
}

}  // namespace
