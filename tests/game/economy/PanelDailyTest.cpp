/*
 * Runs the daily panel for several days of the cycle, from the automatic stamp to a second opening
 * on the same day. The day is set in the store before the panel opens; the panel then stamps it by
 * itself, unlocks its exit button and stores the reward together with the stamp. A reward that is
 * not empty also opens the bonus panel on top, which has to be closed before the daily one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "game/data/ManagerData.h"
#include "game/economy/PanelBonus.h"
#include "game/economy/PanelDaily.h"
#include "game/frame/ManagerPanel.h"
#include "support/GameHarness.h"
#include "support/KilledChild.h"

namespace {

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
    // Tool 0 with count 0 stands for a day without a tool, which must not open the bonus panel.
    // Day 9 gives 2 of tool 7.
    for (const Case& c : {Case{1, 0, 0}, Case{2, 1, 1}, Case{5, 4, 1}, Case{9, 7, 2}}) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        GameHarness game;
        game.OpenScene(SceneName::Main);
        game.Step(2);
        ManagerData& data = *ManagerData::Instance();
        data.dataDaily.SetDailyDay(c.day);
        const int toolsBefore = c.tool ? data.dataTool.GetToolCount(c.tool) : 0;
        PanelDaily& daily = OpenDaily(game);
        EXPECT_FALSE(daily.exitButton->interactable) << "the panel cannot be left before today is stamped";
        game.StepSeconds(PanelDaily::kCollectDelay + 2 * PanelDaily::kStampTime + 0.2);
        EXPECT_TRUE(daily.exitButton->interactable);
        // Days count from 1 and the collected flags from 0, so day 5 is flag 4.
        EXPECT_TRUE(data.dataDaily.GetBonusCollected(c.day - 1));
        EXPECT_EQ(ManagerPanel::Instance()->IsTop(PanelType::PanelBonus), c.count > 0);
        if (c.tool) {
            // The bonus panel is still open here, so the tools were stored with the stamp and not
            // at its close.
            EXPECT_EQ(data.dataTool.GetToolCount(c.tool), toolsBefore + c.count);
        }

        // Opened again the same day: nothing more, and the way out works at once.
        if (c.count > 0) ManagerPanel::Instance()->ExitPanel();
        ManagerPanel::Instance()->ExitPanel();
        game.StepSeconds(1.0);
        PanelDaily& again = OpenDaily(game);
        EXPECT_TRUE(again.exitButton->interactable);
        game.StepSeconds(2.0);
        EXPECT_FALSE(ManagerPanel::Instance()->IsTop(PanelType::PanelBonus));
        if (c.tool) {
            EXPECT_EQ(data.dataTool.GetToolCount(c.tool), toolsBefore + c.count);
        }
    }
}

}  // namespace
