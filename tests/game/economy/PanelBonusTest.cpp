/*
 * Plays rewards through the bonus panel in a running game and compares the stores before and
 * after, so that nothing is lost, paid twice or paid early. A reward opened with PanelBonus::Open
 * is credited as the panel closes, while one granted by the host is stored at once and the panel
 * merely shows it. A test takes a Holdings snapshot, opens the panel, closes it, lets the coins
 * land and compares the new snapshot with the old one plus the reward. Two tests kill the game in
 * a child process and then read what it left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Host.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ManagerData.h"
#include "game/economy/PanelBonus.h"
#include "game/economy/RewardGrant.h"
#include "game/economy/UIGold.h"
#include "game/frame/ManagerPanel.h"
#include "game/platform/SystemPorting.h"
#include "support/GameHarness.h"
#include "support/KilledChild.h"

namespace {

// What a reward can change, read from the stores.
struct Holdings {
    int gold, lives;
    // Tool n is held at index n - 1, since tools are numbered from 1 to 7 in the store.
    std::array<int, 7> tools;
    int chickens, sheep;
    bool operator==(const Holdings&) const = default;

    // Reads the stores afresh on each call, so two snapshots can be compared even though the game
    // has run on in between.
    static Holdings Now() {
        ManagerData& data = *ManagerData::Instance();
        Holdings h{data.dataGold.GetGoldValue(),
                   data.dataLife.GetLifeValue(),
                   {},
                   data.dataFarm.GetAnimalCount(AnimalType::Animal01Chicken),
                   data.dataFarm.GetAnimalCount(AnimalType::Animal02Sheep)};
        for (int tool = 1; tool <= 7; ++tool) h.tools[tool - 1] = data.dataTool.GetToolCount(tool);
        return h;
    }
    // These holdings with `reward` added, for rewards far from every cap.
    Holdings With(const RewardVector& reward) const {
        // Works on a copy, so calls can be chained and `before` stays usable for later checks. No
        // maximum is applied here: a test that runs into one has to state its expected numbers
        // itself.
        Holdings h = *this;
        h.gold += reward[RewardIndex::Gold];
        h.lives += reward[RewardIndex::Life];
        // Tool 1 sits at FirstTool itself, hence the - 1 on both sides: tool 5 goes from
        // reward[FirstTool + 4] to tools[4].
        for (int tool = 1; tool <= 7; ++tool) h.tools[tool - 1] += reward[RewardIndex::FirstTool + tool - 1];
        h.chickens += reward[RewardIndex::Chicken];
        h.sheep += reward[RewardIndex::Sheep];
        return h;
    }
};

class PanelBonusTest : public ::testing::Test {
protected:
    // The scene gets two steps before the panel is opened over it, and 0.6 seconds pass
    // afterwards, so callers find the panel already open.
    void Open(SceneName scene, const RewardVector& reward) {
        game.OpenScene(scene);
        game.Step(2);
        PanelBonus::Open(reward);
        game.StepSeconds(0.6);
    }
    // Closes the panel and waits until its gold has flown into the gold display.
    void CloseAndSettle() {
        ManagerPanel::Instance()->ExitPanel();
        game.StepSeconds(PanelBase::kMoveTime + 0.1);
        // A scene without a gold display counts as settled, because there is nothing for coins to
        // fly into. A failed ASSERT_TRUE leaves this helper only; the calling test runs on.
        ASSERT_TRUE(game.RunUntil([] { return !UIGold::instance || UIGold::instance->FlyingGold() == 0; }));
    }
    // Fetches the panel from the manager's dictionary; at() throws if no bonus panel has been
    // loaded yet, so call this after Open.
    static PanelBonus& Panel() {
        return *ManagerPanel::Instance()
                    ->panelResourcesDictionary.at(PanelType::PanelBonus)
                    ->GetComponent<PanelBonus>();
    }

    GameHarness game;
};

TEST_F(PanelBonusTest, ShowsEachRewardThatIsThereWithItsCount) {
    // 120 gold, 2 lives, one of tool 1 and three of tool 3: entries 0, 1, 2 and 4 are above zero
    // and must be the visible ones.
    Open(SceneName::Main, {120, 2, 1, 0, 3, 0, 0, 0, 0, 0, 0});
    for (int i = 0; i < 11; ++i) {
        const bool shown = i == 0 || i == 1 || i == 2 || i == 4;
        EXPECT_EQ(Panel().bonusSlot[i]->ActiveSelf(), shown) << "entry " << i;
    }
    EXPECT_EQ(Panel().bonusCountText[0]->text, "x120");
    EXPECT_EQ(Panel().bonusCountText[4]->text, "x3");
}

TEST_F(PanelBonusTest, TheWholeRewardIsCreditedOnceWhenThePanelHasClosed) {
    // Makes room for the rewarded life; at full lives it would be cut off and With() would expect
    // one too many.
    ManagerData::Instance()->dataLife.ChangeLifeValue(-2);
    // The farm holds one animal; rewarded animals come all the same.
    ManagerData::Instance()->dataFarm.ChangeAnimalCount(AnimalType::Animal02Sheep, 1);
    // In order: gold 100, one life, tools 1 to 7 as 1, 0, 3, 0, 0, 0, 2, then three chickens and
    // one sheep.
    const RewardVector reward{100, 1, 1, 0, 3, 0, 0, 0, 2, 3, 1};
    Open(SceneName::Main, reward);
    const Holdings before = Holdings::Now();
    game.StepSeconds(5.0);
    EXPECT_EQ(Holdings::Now(), before) << "nothing is credited while the panel is open";

    CloseAndSettle();
    const Holdings expected = before.With(reward);
    EXPECT_EQ(Holdings::Now(), expected);
    // Ten more seconds give a second, late credit the chance to show itself.
    game.StepSeconds(10.0);
    EXPECT_EQ(Holdings::Now(), expected);
}

TEST_F(PanelBonusTest, GoldGoesStraightToTheStoreWhereNoGoldDisplayIsShown) {
    // No coins have to land in this scene, so the test does not wait for a flight and expects the
    // 30 gold 0.6 seconds after the close.
    Open(SceneName::Farm, {30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const int before = ManagerData::Instance()->dataGold.GetGoldValue();
    ManagerPanel::Instance()->ExitPanel();
    game.StepSeconds(0.6);
    EXPECT_EQ(ManagerData::Instance()->dataGold.GetGoldValue(), before + 30);
}

TEST_F(PanelBonusTest, AnEmptyRewardShowsNothingAndChangesNothing) {
    Open(SceneName::Main, {});
    for (int i = 0; i < 11; ++i) EXPECT_FALSE(Panel().bonusSlot[i]->ActiveSelf()) << "entry " << i;
    const Holdings before = Holdings::Now();
    CloseAndSettle();
    EXPECT_EQ(Holdings::Now(), before);
}

TEST_F(PanelBonusTest, LivesAndToolsStopAtTheirMaximum) {
    ManagerData::Instance()->dataLife.ChangeLifeValue(-1);
    // With 98 added, the five from the reward would lead to 103 or more, and the count must stop
    // at 99. Likewise one missing life meets five rewarded ones and ends at 5.
    ManagerData::Instance()->dataTool.ChangeToolValue(5, 98);
    Open(SceneName::Main, {0, 5, 0, 0, 0, 0, 5, 0, 0, 0, 0});
    CloseAndSettle();
    EXPECT_EQ(ManagerData::Instance()->dataLife.GetLifeValue(), 5);
    EXPECT_EQ(ManagerData::Instance()->dataTool.GetToolCount(5), 99);
}

TEST_F(PanelBonusTest, AGameKilledWhileTheRewardIsCreditedKeepsAllOfItOrNone) {
    ManagerData::Instance()->dataLife.ChangeLifeValue(-2);
    const RewardVector reward{100, 1, 1, 0, 3, 0, 0, 0, 2, 2, 1};
    const Holdings before = Holdings::Now();
    // The child plays on the same data directory and dies there, so the snapshot taken afterwards
    // shows what had reached the store by the moment of the kill.
    ASSERT_TRUE(KilledInChild(game.DataDir(), [&] {
        Open(SceneName::Main, reward);
        // The animals come last.
        ManagerData::Instance()->dataFarm.OnAnimalCountChange.Subscribe([] { raise(SIGKILL); });
        // Closing the panel starts the credit, and the subscriber above kills the process in the
        // middle of it. Gold, lives and tools handed over before the animals must not survive on
        // their own.
        ManagerPanel::Instance()->ExitPanel();
        game.StepSeconds(PanelBase::kMoveTime + 0.1);
    }));
    EXPECT_EQ(Holdings::Now(), before);

    ASSERT_TRUE(KilledInChild(game.DataDir(), [&] {
        Open(SceneName::Main, reward);
        ManagerPanel::Instance()->ExitPanel();
        // This time the kill comes after the credit but before the coins have landed. The gold
        // must already be stored, since the flight is only for show.
        game.StepSeconds(PanelBase::kMoveTime + 0.3);
        ASSERT_GT(UIGold::instance->FlyingGold(), 0) << "killed while the coins fly";
        raise(SIGKILL);
    }));
    EXPECT_EQ(Holdings::Now(), before.With(reward));
}

TEST_F(PanelBonusTest, WhatTheHostGrantsIsStoredAtOnceAndThePanelOnlyShowsIt) {
    game.OpenScene(SceneName::Main);
    game.Step(2);
    const Holdings before = Holdings::Now();
    // Only the first entry, gold, is set here and the rest start at zero; the loop then puts three
    // into each of the seven tools.
    RewardVector pack{1000};
    for (int i = RewardIndex::FirstTool; i < RewardIndex::FirstTool + 7; ++i) pack[i] = 3;

    // Gift pack 2: killed while its reward panel is open, the game keeps what was paid for.
    ASSERT_TRUE(KilledInChild(game.DataDir(), [&] {
        // The purchase is asked for first, then the host's answer is delivered by hand. Product 9
        // is gift pack 2, as the packs begin at product 7 with pack 0.
        SystemPorting::BuyItem(9);
        engine::Host::Deliver("SystemNotify", "notifyItemBought", "9");
        game.StepSeconds(1.0);
        ASSERT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelBonus));
        raise(SIGKILL);
    }));
    EXPECT_EQ(Holdings::Now(), before.With(pack));
    EXPECT_TRUE(ManagerData::Instance()->dataGold.IsGiftBought(2));

    // The display shows the gold coming in as the panel closes, and the panel credits nothing again.
    const Holdings bought = Holdings::Now();
    SystemPorting::BuyItem(6);
    engine::Host::Deliver("SystemNotify", "notifyItemBought", "6");
    game.Step(1);
    EXPECT_EQ(Holdings::Now().gold, bought.gold + 10000);
    // The store is already 10000 ahead while the display still shows the old sum; it catches up
    // with the coins after the close.
    EXPECT_EQ(UIGold::instance->goldValue->text, std::to_string(bought.gold));
    CloseAndSettle();
    EXPECT_EQ(Holdings::Now().gold, bought.gold + 10000);
    EXPECT_EQ(UIGold::instance->goldValue->text, std::to_string(bought.gold + 10000));
}

}  // namespace

namespace {

TEST_F(PanelBonusTest, RewardsThatComeWhileOneIsShownWaitTheirTurnAndArePaidOnceEach) {
    game.OpenScene(SceneName::Main);
    game.Step(2);
    const Holdings before = Holdings::Now();
    const RewardVector first{0, 0, 1};
    const RewardVector second{0, 0, 0, 2};
    const RewardVector granted{0, 0, 0, 0, 3};
    PanelBonus::Open(first);
    PanelBonus::Open(second);
    // The first two rewards are paid when their panels close, this one straight away. It still
    // queues behind them to be shown, which makes two waiting.
    RewardGrant::Grant(granted);
    game.StepSeconds(0.6);
    EXPECT_EQ(PanelBonus::bonus, first);
    EXPECT_EQ(PanelBonus::WaitingCount(), 2u);
    EXPECT_EQ(Holdings::Now(), before.With(granted)) << "a grant of the host is stored as it comes";
    // Closing one reward brings up the next in the order of arrival, so the panel must be on top
    // again after each exit.
    for (const RewardVector& next : {second, granted}) {
        ManagerPanel::Instance()->ExitPanel();
        game.StepSeconds(PanelBase::kMoveTime + 0.2);
        EXPECT_TRUE(ManagerPanel::Instance()->IsTop(PanelType::PanelBonus));
        EXPECT_EQ(PanelBonus::bonus, next);
    }
    ManagerPanel::Instance()->ExitPanel();
    game.StepSeconds(PanelBase::kMoveTime + 0.2);
    EXPECT_FALSE(ManagerPanel::Instance()->IsTop(PanelType::PanelBonus));
    // The granted reward counts once here although it was stored at the start and shown last.
    EXPECT_EQ(Holdings::Now(), before.With(first).With(second).With(granted));
}

TEST_F(PanelBonusTest, EveryEntryOfAFullRewardSitsBetweenTheHeadlineAndTheButton) {
    RewardVector all{};
    // Entry i gets i + 1, so none is zero and every slot has to be shown, the fullest layout there
    // is.
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i) + 1;
    Open(SceneName::Main, all);
    const engine::GameObject* slot = Panel().panelSlot;
    // The rects hold local coordinates of different objects; only after conversion to world space
    // can their edges be compared.
    const auto worldY = [](const engine::GameObject* object, float localY) {
        return (object->transform.LocalToWorld() * glm::vec4(0.f, localY, 0.f, 1.f)).y;
    };
    const auto* headline = slot->FindChild("Headline")->GetComponent<engine::RectTransform>();
    const auto* button = slot->FindChild("ButtonCollect")->GetComponent<engine::RectTransform>();
    const float headlineBottom = worldY(headline->gameObject, headline->RectMin().y);
    const float buttonTop = worldY(button->gameObject, button->RectMax().y);
    for (const engine::GameObject* item : Panel().bonusSlot) {
        SCOPED_TRACE(item->name);
        ASSERT_TRUE(item->ActiveInHierarchy());
        const auto* rect = item->GetComponent<engine::RectTransform>();
        // World y grows upwards: an entry's top edge must lie below the headline's bottom edge,
        // and its bottom edge above the button's top edge.
        EXPECT_LT(worldY(item, rect->RectMax().y), headlineBottom);
        EXPECT_GT(worldY(item, rect->RectMin().y), buttonTop);
    }
}

}  // namespace
