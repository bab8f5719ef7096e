/*
 * Checks the player's stored data as a whole: what a first start writes, what a second start
 * leaves alone, what remains of a first start that was cut off, and when the change events lose
 * their subscribers. The harness has started the game before a test body runs, so the store is
 * already set up there, and Restart starts the game again on the same data. The two event tests
 * pair a subscriber from before the end of a scene load with one from after it and count the calls
 * to both.
 */
#include "game/data/ManagerData.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "engine/services/Prefs.h"
#include "game/data/ClockStamp.h"
#include "game/frame/ManagerScene.h"
#include "game/types/LanguageType.h"
#include "support/GameHarness.h"
#include "support/KilledChild.h"

namespace {
using engine::Prefs;

class ManagerDataTest : public testing::Test {
protected:
    GameHarness harness;
};

TEST_F(ManagerDataTest, FirstStartSetsUpAnEmptyStoreAndASecondStartChangesNothing) {
    ManagerData& data = *ManagerData::Instance();

    // Marks the setup as done. A later start must not repeat it, which the second half of the test
    // shows.
    EXPECT_EQ(Prefs::GetInt("DataInitialized"), 1);
    EXPECT_EQ(data.dataGold.GetGoldValue(), 0);
    EXPECT_EQ(data.dataLife.GetLifeValue(), 5);
    EXPECT_EQ(data.dataLife.GetLifeTimerLeftTime(), 1800);
    EXPECT_LE(data.dataLife.GetULimitedTimer(), 0);
    EXPECT_EQ(ClockStamp::Read("Life"), ClockStamp::Now());
    EXPECT_TRUE(data.dataLevel.GetLevelUnlock(1));
    EXPECT_FALSE(data.dataLevel.GetLevelUnlock(2));
    EXPECT_EQ(data.dataDaily.GetDailyDay(), 1);
    EXPECT_EQ(data.dataBonus.GetLevelBonusLevelCount(), 1);
    EXPECT_EQ(data.dataBonus.GetStarBonusStarCount(), 0);
    EXPECT_EQ(data.dataMagicWandGift.GetMagicWandGiftTime(), 0);
    for (int tool = 1; tool <= 7; ++tool) EXPECT_EQ(data.dataTool.GetToolCount(tool), 0) << "tool " << tool;

    // Both values are moved away from their first settings, to 50 gold and 5 - 3 = 2 lives, so a
    // setup run twice would show as 0 and 5.
    data.dataGold.ChangeGoldValue(50);
    data.dataLife.ChangeLifeValue(-3);
    harness.Clock().AdvanceSeconds(3600);
    harness.Restart();

    ManagerData& again = *ManagerData::Instance();
    EXPECT_EQ(again.dataGold.GetGoldValue(), 50);
    EXPECT_EQ(again.dataLife.GetLifeValue(), 2);
    EXPECT_EQ(again.dataBonus.GetLevelBonusLevelCount(), 1);
    // The hour is twice the 1800 seconds of the life timer, yet the restart alone turns none of it
    // into lives: the value is still 2 and the full 3600 seconds stand as passed.
    EXPECT_EQ(again.dataLife.GetLifeTimerPassedTime(), 3600);
}

TEST_F(ManagerDataTest, AFirstStartKilledHalfWayLeavesNothingAndTheNextStartSetsUpOnce) {
    // The lambda runs in a child process on the harness's data directory, because SIGKILL ends the
    // process at once, with no chance to save or tidy up.
    ASSERT_TRUE(KilledInChild(harness.DataDir(), [] {
        ManagerData& data = *ManagerData::Instance();
        // The store was set up when the harness started. Emptying it lets DataInitialized run as
        // on a first start.
        Prefs::DeleteAll();
        // The level box count is the ninth of the ten steps.
        data.dataBonus.OnLevelBonusLevelCountChange.Subscribe([](int) { raise(SIGKILL); });
        data.DataInitialized();
    }));
    // The kill comes in the ninth of ten steps, so by order alone at most one of the other two
    // values could still be unwritten. That all are missing shows the setup reaching the disk as a
    // whole or not at all.
    EXPECT_FALSE(Prefs::HasKey("LevelBonusLevelCount"));
    EXPECT_FALSE(Prefs::HasKey("LifeValue"));
    EXPECT_FALSE(Prefs::HasKey("LevelUnlock1"));

    harness.Restart();
    ManagerData& data = *ManagerData::Instance();
    EXPECT_EQ(data.dataBonus.GetLevelBonusLevelCount(), 1);
    EXPECT_EQ(data.dataLife.GetLifeValue(), 5);
    EXPECT_TRUE(data.dataLevel.GetLevelUnlock(1));
    EXPECT_EQ(Prefs::GetInt("DataInitialized"), 1);
}

TEST_F(ManagerDataTest, TheEndOfASceneLoadDropsEveryChangeSubscriber) {
    ManagerData& data = *ManagerData::Instance();
    // One event, with a way to subscribe to it and a change that raises it. The common callback
    // takes no argument, so the two events that pass a count are subscribed through a lambda that
    // drops it.
    struct Area {
        const char* event;
        std::function<void(std::function<void()>)> subscribe;
        std::function<void()> change;
    };
    const Area areas[] = {
        {"OnChangeGold", [&](auto f) { data.dataGold.OnChangeGold.Subscribe(f); },
         [&] { data.dataGold.ChangeGoldValue(1); }},
        {"OnChangePiggyBankGold", [&](auto f) { data.dataGold.OnChangePiggyBankGold.Subscribe(f); },
         [&] { data.dataGold.ChangePiggyBankGoldValue(1); }},
        {"OnChangeGiftType", [&](auto f) { data.dataGold.OnChangeGiftType.Subscribe(f); },
         [&] { data.dataGold.SetGiftBought(0); }},
        {"OnChangeLife", [&](auto f) { data.dataLife.OnChangeLife.Subscribe(f); },
         [&] { data.dataLife.ChangeLifeValue(-1); }},
        {"OnChangeTool", [&](auto f) { data.dataTool.OnChangeTool.Subscribe(f); },
         [&] { data.dataTool.ChangeToolValue(1, 1); }},
        {"OnLanguageChange", [&](auto f) { data.dataLanguage.OnLanguageChange.Subscribe(f); },
         [&] { data.dataLanguage.SetLanguage(LanguageType::German); }},
        {"OnStarBonusStarCountChange",
         [&](auto f) { data.dataBonus.OnStarBonusStarCountChange.Subscribe([f](int) { f(); }); },
         [&] { data.dataBonus.ChangeStarBonusStarCount(1); }},
        {"OnLevelBonusLevelCountChange",
         [&](auto f) { data.dataBonus.OnLevelBonusLevelCountChange.Subscribe([f](int) { f(); }); },
         [&] { data.dataBonus.ChangeLevelBonusLevelCount(1); }},
    };

    int oldScene[std::size(areas)] = {};
    // `i` is captured by value because the callbacks run after this loop has ended; the counters
    // are captured by reference so that the calls can be read afterwards.
    for (std::size_t i = 0; i < std::size(areas); ++i) areas[i].subscribe([&, i] { ++oldScene[i]; });
    // The event is raised by hand and no scene is loaded, so the loss of the old subscribers comes
    // from this event alone.
    ManagerScene::Instance()->OnLoadSceneEnd.Invoke();
    int newScene[std::size(areas)] = {};
    for (std::size_t i = 0; i < std::size(areas); ++i) areas[i].subscribe([&, i] { ++newScene[i]; });

    for (std::size_t i = 0; i < std::size(areas); ++i) {
        SCOPED_TRACE(areas[i].event);
        areas[i].change();
        EXPECT_EQ(oldScene[i], 0);
        // The counters are not cleared between rounds, so exactly 1 also shows that no earlier
        // change in the loop raised this event.
        EXPECT_EQ(newScene[i], 1);
    }
}

TEST_F(ManagerDataTest, AChangeOfSceneLeavesOnlyTheNewScenesDisplaysSubscribed) {
    ManagerData& data = *ManagerData::Instance();
    harness.OpenScene(SceneName::Main);
    harness.Step(2);
    int oldScene = 0;
    data.dataGold.OnChangeGold.Subscribe([&] { ++oldScene; });

    ManagerScene::Instance()->LoadScene(SceneName::Level);
    // The load has to be over before the new subscriber is added, because its end drops all that
    // subscribed before it.
    harness.StepSeconds(1.1);
    int newScene = 0;
    data.dataGold.OnChangeGold.Subscribe([&] { ++newScene; });
    data.dataGold.ChangeGoldValue(10);

    EXPECT_EQ(oldScene, 0);
    EXPECT_EQ(newScene, 1);
}

}  // namespace
