/*
 * Checks the announcement that hands over a new tool after a won level: which tool is due, the
 * picture shown, and that unlock and stock arrive as the panel closes. Win brings the complete
 * panel through its display, and a due announcement then stands on top of it.
 * PanelToolUnlock::toolIndex names the tool being handed over; the second test sets it directly
 * and needs no win.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/boosters/PanelToolUnlock.h"
#include "game/boosters/UITool.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "support/GoalLevel.h"

namespace {

ManagerPanel& Panels() { return *ManagerPanel::Instance(); }
DataTool& Tools() { return ManagerData::Instance()->dataTool; }
PanelToolUnlock& Unlock() {
    return *Panels().panelResourcesDictionary.at(PanelType::PanelToolUnlock)->GetComponent<PanelToolUnlock>();
}

// Wins level `level` with one star and lets the complete panel show its three.
void Win(GameHarness& game, int level) {
    MatchController& controller = OpenGoalLevel(game, "1*1*5", 10, 1000, level);
    controller.rules->AddScore(600);
    game.StepSeconds(0.3);
    Panels().EnterPanel(PanelType::PanelPass);
    // Long enough for the stars to finish; a due announcement has opened over the complete panel
    // by then.
    game.StepSeconds(2.7);
}

TEST(ToolUnlockTest, AWinPastAToolsLevelAnnouncesTheFirstLockedToolOnly) {
    struct Case {
        const char* name;
        int level;
        std::vector<int> unlocked;
        int announced;  // 0 none
        const char* picture;
    };
    // The lowest locked tool that is due comes first. At level 12 tools 1 and 2 are both due, so
    // tool 1 is announced, and tool 2 comes up when 1 is already unlocked. Level 8 is one short of
    // the first tool.
    const std::vector<Case> cases = {
        {"before the first tool", 8, {}, 0, ""},
        {"the hammer's level", 9, {}, 1, "ToolHammer"},
        {"two due, the first one first", 12, {}, 1, "ToolHammer"},
        {"the next one due", 12, {1}, 2, "ToolRow"},
        {"all four given", 40, {1, 2, 3, 4}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        for (int tool : c.unlocked) Tools().SetToolUnlock(tool, true);
        Win(game, c.level);
        if (c.announced == 0) {
            EXPECT_TRUE(Panels().IsTop(PanelType::PanelPass));
            continue;
        }
        ASSERT_TRUE(Panels().IsTop(PanelType::PanelToolUnlock));
        EXPECT_EQ(PanelToolUnlock::toolIndex, c.announced);
        EXPECT_EQ(Unlock().toolImage->sprite, c.picture);
        EXPECT_FALSE(Tools().GetToolUnlock(c.announced)) << "given only as the panel closes";
        Unlock().ButtonExit();
        EXPECT_TRUE(Tools().GetToolUnlock(c.announced));
        EXPECT_EQ(Tools().GetToolCount(c.announced), PanelToolUnlock::kFreeTools);
        // One win gives one tool: at level 12 with nothing unlocked, tool 2 is due as well but
        // must stay locked.
        for (int other = c.announced + 1; other <= UITool::kToolCount; ++other)
            EXPECT_FALSE(Tools().GetToolUnlock(other)) << other;
        game.StepSeconds(0.6);
        EXPECT_TRUE(Panels().IsTop(PanelType::PanelPass));
    }
}

// The announcement gives the tool once: a panel closed again (or opened for a tool the player has)
// adds nothing.
TEST(ToolUnlockTest, TheFreeToolsAreGivenOnce) {
    GameHarness game;
    game.OpenScene(SceneName::Level);
    game.Step(2);
    // Set before the panel opens, as its picture depends on it. It stays 2 for both rounds, so the
    // second round opens the panel for a tool the player already has, and its closing must not add
    // another kFreeTools.
    PanelToolUnlock::toolIndex = 2;
    for (int round = 0; round < 2; ++round) {
        Panels().EnterPanel(PanelType::PanelToolUnlock);
        game.StepSeconds(0.6);
        EXPECT_EQ(Unlock().toolImage->sprite, "ToolRow");
        Unlock().ButtonExit();
        game.StepSeconds(0.6);
    }
    EXPECT_EQ(Tools().GetToolCount(2), PanelToolUnlock::kFreeTools);
}

}  // namespace
