/*
 * Checks bonus boxes from the counter on the map to the payout. Stars fill a counter, 20 make a
 * box ready, a tap opens the box panel, the cards show the rewards, and leaving that panel leads
 * to the reward panel. Stars, box index and rewards must change together when the box is collected
 * and not when it is opened, so closing the game in between loses nothing. The helpers set the
 * stored star count, open the map and play the box through to its exit button.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/Prefs.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ManagerData.h"
#include "game/economy/PanelBonus.h"
#include "game/economy/UIGold.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/map/BonusBox.h"
#include "game/map/PanelBonusBoxOpen.h"
#include "game/map/UILevelBonus.h"
#include "game/map/UIMap.h"
#include "game/map/UIStarBonus.h"
#include "support/GameHarness.h"

namespace {

class BonusBoxTest : public ::testing::Test {
protected:
    // The flag is static and one test ends with it raised, so it is cleared both before and after
    // a test.
    BonusBoxTest() { UIGold::isRate = false; }
    ~BonusBoxTest() override { UIGold::isRate = false; }
    GameHarness game;

    static ManagerData& Data() { return *ManagerData::Instance(); }
    static ManagerPanel& Panels() { return *ManagerPanel::Instance(); }
    // The data offers a change by an amount, so the difference is applied: going from 20 stored
    // stars to 25 adds 5.
    static void SetStars(int count) {
        Data().dataBonus.ChangeStarBonusStarCount(count - Data().dataBonus.GetStarBonusStarCount());
    }
    // Returns void because ASSERT macros leave the enclosing function with a plain return.
    void OpenMap() {
        game.OpenScene(SceneName::Level);
        game.Step(2);
        ASSERT_NE(UIMap::Current(), nullptr);
    }
    // Valid while the opening panel is on top of the stack; it is looked up afresh on each call.
    static PanelBonusBoxOpen& Opening() { return *Panels().TopPanel()->GetComponent<PanelBonusBoxOpen>(); }
    // Opens the ready star box and turns its three cards over.
    void RevealStarBox() {
        // Needs the map open and at least 20 stars, otherwise the tap would bring up the closed
        // box panel instead.
        UIMap::Current()->uIStarBonus->EnterBonusPanel();
        game.Step();
        ASSERT_TRUE(Panels().IsTop(PanelType::PanelBonusBoxOpen));
        Opening().ButtonOpen();
        EXPECT_FALSE(Opening().canOpenBox) << "a tap before the box has landed does nothing";
        ASSERT_TRUE(game.RunUntil([] { return Opening().canOpenBox; }, 2.0));
        // This second tap counts, as the box has landed. The exit button appears once the cards
        // are turned, which the next line waits for.
        Opening().ButtonOpen();
        ASSERT_TRUE(game.RunUntil([] { return Opening().exitButton->ActiveSelf(); }, 8.0));
    }
};

TEST_F(BonusBoxTest, TheStarCounterPulsesFromTwentyStarsAndItsTapShowsTheBoxClosedOrOpening) {
    struct Case {
        int stars;
        const char* text;
        bool ready;
    };
    // 19 and 20 sit on either side of the threshold, and 25 shows that the count is not capped at
    // the price of a box.
    for (const Case c :
         {Case{0, "0/20", false}, Case{19, "19/20", false}, Case{20, "20/20", true}, Case{25, "25/20", true}}) {
        SCOPED_TRACE(c.stars);
        SetStars(c.stars);
        OpenMap();
        UIStarBonus& counter = *UIMap::Current()->uIStarBonus;
        EXPECT_EQ(counter.countText->text, c.text);
        EXPECT_EQ(counter.isTiping, c.ready);
        counter.EnterBonusPanel();
        game.Step();
        EXPECT_TRUE(Panels().IsTop(c.ready ? PanelType::PanelBonusBoxOpen : PanelType::PanelBonusBox));
    }
}

TEST_F(BonusBoxTest, AStarArrivingAtTheNineteenthMakesTheCounterPulse) {
    SetStars(19);
    OpenMap();
    UIStarBonus& counter = *UIMap::Current()->uIStarBonus;
    EXPECT_FALSE(counter.isTiping);
    // The change is made with the map already open, and the counter must follow without a frame
    // being stepped.
    Data().dataBonus.ChangeStarBonusStarCount(1);
    EXPECT_EQ(counter.countText->text, "20/20");
    EXPECT_TRUE(counter.isTiping);
}

// The bar runs up to its new length over a moment instead of jumping there.
TEST_F(BonusBoxTest, TheStarBarRunsUpToItsNewLength) {
    SetStars(10);
    OpenMap();
    const engine::Image& bar = *UIMap::Current()->uIStarBonus->sliderImage;
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.5f);
    // From 10/20 to 12/20 the bar goes from 0.5 to 0.6. It must be strictly on its way after 0.15
    // s and exactly there after 0.35 s.
    Data().dataBonus.ChangeStarBonusStarCount(2);
    game.StepSeconds(0.15);
    EXPECT_GT(bar.fillAmount, 0.51f);
    EXPECT_LT(bar.fillAmount, 0.59f);
    game.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.6f);
}

TEST_F(BonusBoxTest, TheLevelCounterNamesTheLevelOfItsNextBox) {
    Data().dataBonus.ChangeLevelBonusIndex(3);
    OpenMap();
    EXPECT_EQ(UIMap::Current()->uILevelBonus->countText->text, "Level box 40");
}

TEST_F(BonusBoxTest, TheBoxRewardsFollowTheTableAndItsIndexWrapsAfterTheLast) {
    RewardVector first{};
    // A reward vector has one slot for gold and then one per tool, counted from zero, so tool n
    // lies at FirstTool + n - 1.
    first[RewardIndex::Gold] = 20;
    first[RewardIndex::FirstTool + 1] = 1;  // kind 3: tool 2
    first[RewardIndex::FirstTool + 0] = 1;  // kind 2: tool 1
    EXPECT_EQ(BonusBox::NextReward(true), first);
    // Moves from the first entry, index 0, to the last, 42. Taking that box must lead back to 0
    // and not on to 43.
    Data().dataBonus.ChangeStarBonusIndex(42);
    RewardVector last{};
    last[RewardIndex::Gold] = 20;
    last[RewardIndex::FirstTool + 4] = 1;  // kind 6: tool 5
    last[RewardIndex::FirstTool + 2] = 1;  // kind 4: tool 3
    EXPECT_EQ(BonusBox::NextReward(true), last);
    SetStars(20);
    BonusBox::Take(true);
    EXPECT_EQ(BonusBox::Index(true), 0);
}

TEST_F(BonusBoxTest, ABoxIsPaidOnceWhenCollectedTogetherWithItsOwnProgress) {
    SetStars(25);
    Data().dataBonus.ChangeStarBonusIndex(42);
    // Read before the box is opened, because collecting moves the index on and the same call would
    // then describe the next box.
    const RewardVector reward = BonusBox::NextReward(true);
    const int gold = Data().dataGold.GetGoldValue();
    const int tool5 = Data().dataTool.GetToolCount(5);
    OpenMap();
    RevealStarBox();
    EXPECT_EQ(Data().dataBonus.GetStarBonusStarCount(), 25) << "the cards only show the rewards";
    EXPECT_EQ(Data().dataTool.GetToolCount(5), tool5);

    // Leaving the opened box brings up the reward panel; gold, tools, stars and index are compared
    // after that one is closed too.
    Opening().ButtonExit();
    ASSERT_TRUE(game.RunUntil([] { return Panels().IsTop(PanelType::PanelBonus); }, 2.0));
    EXPECT_EQ(PanelBonus::bonus, reward) << "the reward panel shows what the box held";
    Panels().TopPanel()->ButtonExit();
    game.StepSeconds(1.0);
    EXPECT_EQ(Data().dataGold.GetGoldValue(), gold + reward[RewardIndex::Gold]);
    EXPECT_EQ(Data().dataTool.GetToolCount(5), tool5 + 1);
    // 25 stars less the 20 a box costs leaves 5.
    EXPECT_EQ(Data().dataBonus.GetStarBonusStarCount(), 5) << "what is left counts toward the next box";
    EXPECT_EQ(BonusBox::Index(true), 0);
    EXPECT_EQ(engine::Prefs::GetInt("BoxBonusRate"), 1);
    EXPECT_TRUE(UIGold::isRate) << "the first box ever asks for a rating";
}

TEST_F(BonusBoxTest, AGameClosedBeforeCollectingOffersTheSameBoxAgain) {
    SetStars(20);
    const int tool1 = Data().dataTool.GetToolCount(1);
    OpenMap();
    RevealStarBox();
    // Stops with the cards turned but nothing collected. Stars, index and tool count must come
    // back as they were before the box was opened.
    game.Restart();
    EXPECT_EQ(Data().dataBonus.GetStarBonusStarCount(), 20);
    EXPECT_EQ(BonusBox::Index(true), 0);
    EXPECT_EQ(Data().dataTool.GetToolCount(1), tool1);
}

TEST_F(BonusBoxTest, TheFirstReadyStarBoxIsPointedOutInsteadOfMovingOn) {
    // One star short of a box; the star of level 1, credited when the map opens with mapNext,
    // makes it 20.
    SetStars(19);
    Data().dataLevel.SetLevelUnlock(2, true);
    Data().dataLevel.SetLevelStarCount(1, 1);
    game.AskNext({.mapNext = true});
    OpenMap();
    ASSERT_TRUE(game.RunUntil([] { return Data().dataBonus.GetStarBonusStarCount() == 20; }, 5.0));
    // Leaves the map time in which it could have gone on to the next level, so that the scene
    // check below means something.
    game.StepSeconds(3.0);
    UIStarBonus& counter = *UIMap::Current()->uIStarBonus;
    EXPECT_TRUE(counter.tipMask->ActiveSelf());
    EXPECT_EQ(engine::Prefs::GetInt("StarBonusForceTip"), 1);
    EXPECT_EQ(ManagerScene::Instance()->NowSceneName, SceneName::Level) << "the level is not opened";

    // The tap the mask asks for: it opens the ready box and takes the pointer away.
    counter.EnterBonusPanel();
    game.Step();
    EXPECT_TRUE(Panels().IsTop(PanelType::PanelBonusBoxOpen));
    EXPECT_FALSE(counter.tipMask->ActiveSelf());
}

TEST_F(BonusBoxTest, TheRewardsOfAnOpenedBoxShowAtOneSize) {
    SetStars(20);
    OpenMap();
    RevealStarBox();
    const PanelBonusBoxOpen& box = Opening();
    // Rectangle size times world scale is what the player sees, so icons may differ in both and
    // still match in the product.
    auto drawn = [](const engine::Image& icon) {
        return icon.GetComponent<engine::RectTransform>()->Size() * glm::vec2(icon.transform().GetLossyScale());
    };
    // Guards the comparison below, which would prove little if the icons were the same sprite.
    ASSERT_NE(box.bonusImage[0]->sprite, box.bonusImage[2]->sprite) << "the box should mix kinds of reward";
    for (const engine::Image* icon : box.bonusImage) {
        EXPECT_NEAR(drawn(*icon).x, drawn(*box.bonusImage[0]).x, 0.01f) << icon->sprite;
        EXPECT_NEAR(drawn(*icon).y, drawn(*box.bonusImage[0]).y, 0.01f) << icon->sprite;
    }
}

}  // namespace
