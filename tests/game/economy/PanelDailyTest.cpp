/*
 * Checks the daily reward panel against the stored day, the collected flags and the tool counts.
 * The panel locks its exit button until today's stamp has been pressed, then marks the day as
 * collected, stores the reward and opens the bonus panel if the day gives anything. The tests pick
 * a day through SetDailyDay or the harness clock, open the panel and let the stamp play out before
 * they look. Flags kept under the older keys are covered as well, by writing them directly into
 * Prefs and restarting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/services/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/ManagerData.h"
#include "game/economy/PanelBonus.h"
#include "game/economy/PanelDaily.h"
#include "game/frame/ManagerPanel.h"
#include "support/GameHarness.h"
#include "support/KilledChild.h"

namespace {

// Takes a single step after entering, which is short enough for the caller to see the panel before
// the stamp has come down.
PanelDaily& OpenDaily(GameHarness& game) {
    ManagerPanel::Instance()->EnterPanel(PanelType::PanelDaily);
    game.Step(1);
    return *ManagerPanel::Instance()->panelResourcesDictionary.at(PanelType::PanelDaily)->GetComponent<PanelDaily>();
}

TEST(PanelDailyTest, TodaysStampIsPressedOnceAndItsRewardStoredWithIt) {
    struct Case {
        int day;
        int tool;
        int count;
    };
    // Day, tool, count: day 1 gives nothing, day 2 one of tool 1, day 5 one of tool 4 and day 9
    // two of tool 7. Each case runs in its own harness, so no flag carries over.
    for (const Case& c : {Case{1, 0, 0}, Case{2, 1, 1}, Case{5, 4, 1}, Case{9, 7, 2}}) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        GameHarness game;
        game.OpenScene(SceneName::Main);
        game.Step(2);
        ManagerData& data = *ManagerData::Instance();
        data.dataDaily.SetDailyDay(c.day);
        // Tool 0 means that the day has no tool, so the store is not asked for it.
        const int toolsBefore = c.tool ? data.dataTool.GetToolCount(c.tool) : 0;
        PanelDaily& daily = OpenDaily(game);
        EXPECT_FALSE(daily.exitButton->interactable) << "the panel cannot be left before today is stamped";
        // Waits out the delay before collecting and twice the stamp time, with 0.2 seconds to
        // spare, so the checks below come after the whole animation.
        game.StepSeconds(PanelDaily::kCollectDelay + 2 * PanelDaily::kStampTime + 0.2);
        EXPECT_TRUE(daily.exitButton->interactable);
        EXPECT_TRUE(data.dataDaily.GetBonusCollected(c.day));
        EXPECT_EQ(ManagerPanel::Instance()->IsTop(PanelType::PanelBonus), c.count > 0);
        if (c.tool) {
            EXPECT_EQ(data.dataTool.GetToolCount(c.tool), toolsBefore + c.count);
        }

        // Opened again the same day: nothing more, and the way out works at once.
        if (c.count > 0) ManagerPanel::Instance()->ExitPanel();
        // A day with a reward has the bonus panel lying over the daily one and needs two exits; an
        // empty day needs this one alone.
        ManagerPanel::Instance()->ExitPanel();
        game.StepSeconds(1.0);
        PanelDaily& again = OpenDaily(game);
        EXPECT_TRUE(again.exitButton->interactable);
        // Long enough for a second stamp to reveal itself, had one been started for a day already
        // collected.
        game.StepSeconds(2.0);
        EXPECT_FALSE(ManagerPanel::Instance()->IsTop(PanelType::PanelBonus));
        if (c.tool) {
            EXPECT_EQ(data.dataTool.GetToolCount(c.tool), toolsBefore + c.count);
        }
    }
}

// Two whole cycles on the clock: every day, the first cycle's and the second's alike, opens uncollected,
// is stamped once and pays its own row.
TEST(PanelDailyTest, EveryDayOfTwoCyclesOpensUncollectedAndPaysItsRow) {
    GameHarness game;
    // A fixed start at nine in the morning of day 100 keeps the test independent of the real date,
    // and later days are counted from it.
    game.Clock().Set({2026, 100, 9, 0, 0});
    game.OpenScene(SceneName::Main);
    game.Step(2);
    ManagerData& data = *ManagerData::Instance();
    data.dataDaily.SetDailyDay(1);
    for (int calendarDay = 0; calendarDay < 2 * DataDaily::cycleDays; ++calendarDay) {
        // Days run from 1 to cycleDays: calendar day 0 is day 1, and calendar day cycleDays, the
        // first of the second cycle, is day 1 again.
        const int day = calendarDay % DataDaily::cycleDays + 1;
        SCOPED_TRACE("calendar day " + std::to_string(calendarDay) + ", day " + std::to_string(day));
        game.Clock().Set({2026, 100 + calendarDay, 9, 0, 0});
        const RewardVector& row = DataDaily::bonus[day - 1];
        // The earlier counts are kept in the reward's own layout, so the same index serves for the
        // count before and for the row.
        RewardVector toolsBefore{};
        for (int tool = 1; tool <= 7; ++tool)
            toolsBefore[RewardIndex::FirstTool + tool - 1] = data.dataTool.GetToolCount(tool);
        // The first check of a day moves the cycle on; the panel opened right after finds today.
        PanelDaily& daily = OpenDaily(game);
        EXPECT_FALSE(daily.exitButton->interactable);
        EXPECT_FALSE(data.dataDaily.GetBonusCollected(day));
        game.StepSeconds(PanelDaily::kCollectDelay + 2 * PanelDaily::kStampTime + 0.2);
        EXPECT_TRUE(daily.exitButton->interactable);
        EXPECT_TRUE(data.dataDaily.GetBonusCollected(day));
        // A row of zeros opens no bonus panel. The extra exit below must then be skipped, or it
        // would close the daily panel too early.
        const bool pays = row != RewardVector{};
        ASSERT_EQ(ManagerPanel::Instance()->IsTop(PanelType::PanelBonus), pays);
        if (pays) ManagerPanel::Instance()->ExitPanel();
        game.StepSeconds(1.0);
        for (int tool = 1; tool <= 7; ++tool) {
            const int index = RewardIndex::FirstTool + tool - 1;
            EXPECT_EQ(data.dataTool.GetToolCount(tool), toolsBefore[index] + row[index]) << "tool " << tool;
        }
        ManagerPanel::Instance()->ExitPanel();
        game.StepSeconds(1.0);
    }
}

// A store written before the flags were keyed by the day itself held day d's flag under d − 1.
TEST(PanelDailyTest, FlagsStoredUnderTheDayBeforeAreReadOnceAsTheirOwnDay) {
    struct Case {
        const char* name;
        int today;
        std::vector<int> oldCollectedKeys;
        bool todayCollected;
    };
    const Case cases[] = {
        {"day 1 collected", 1, {0}, true},
        {"day 3 collected", 3, {0, 1, 2}, true},
        {"day 3 not yet collected", 3, {0, 1}, false},
        {"day 9 collected", 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        game.OpenScene(SceneName::Main);
        game.Step(2);
        ManagerData& data = *ManagerData::Instance();
        data.dataDaily.SetDailyDay(c.today);
        // Clears the keys of both layouts, 0 as well as 1 to cycleDays, so that only the flags
        // written next are present.
        for (int key = 0; key <= DataDaily::cycleDays; ++key) engine::Prefs::DeleteKey("DailyDayBonus" + std::to_string(key));
        for (int key : c.oldCollectedKeys) engine::Prefs::SetInt("DailyDayBonus" + std::to_string(key), 1);
        // The restart makes the game read the old flags anew, as it would after an update.
        game.Restart();

        PanelDaily& daily = OpenDaily(game);
        EXPECT_EQ(daily.exitButton->interactable, c.todayCollected);
        // Key 0 exists in the old layout alone. Once it is gone, the flags cannot be taken for old
        // ones and shifted a second time.
        EXPECT_FALSE(engine::Prefs::HasKey("DailyDayBonus0"));
        for (int day = 1; day <= c.today; ++day) {
            // Old key k stands for day k + 1. With today 3 and keys 0 and 1, days 1 and 2 must
            // read as collected and day 3 as open.
            const bool wasStored = std::find(c.oldCollectedKeys.begin(), c.oldCollectedKeys.end(), day - 1) !=
                                   c.oldCollectedKeys.end();
            EXPECT_EQ(data.dataDaily.GetBonusCollected(day), wasStored) << "day " << day;
        }
    }
}

// Each slot shows the goods of its own row, and the day that gives nothing shows nothing.
TEST(PanelDailyTest, EachSlotShowsWhatItsDayGives) {
    struct Case {
        int day;
        const char* sprite;
    };
    GameHarness game;
    game.OpenScene(SceneName::Main);
    game.Step(2);
    PanelDaily& daily = OpenDaily(game);
    // Days 8 and 9 share a picture because both give tool 7, and only the sprite is compared here,
    // not the count.
    for (const Case& c : {Case{1, ""}, Case{2, "IconTool1"}, Case{5, "IconTool4"}, Case{8, "IconTool7"},
                          Case{9, "IconTool7"}}) {
        EXPECT_EQ(daily.bonusImage[c.day - 1]->sprite, c.sprite) << "day " << c.day;
    }
}

}  // namespace
