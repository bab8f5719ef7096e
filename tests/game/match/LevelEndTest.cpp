/*
 * Plays small levels to their end and checks how the match controller turns a won or lost state
 * into result messages, panels and the step bonus. A test opens a level through the harness,
 * brings the controller's rules to the state it needs, calls the controller's end-of-level methods
 * directly, then steps frames and reads the message log and the panel stack. The log is reached
 * statically through the engine host, so it outlives a single test and has to be emptied before
 * each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Host.h"
#include "game/board/ItemBase.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPanel.h"
#include "game/scenes/SceneLauncherBase.h"
#include "support/GoalLevel.h"

namespace {

class LevelEndTest : public ::testing::Test {
protected:
    // The harness member is built before this body runs, so messages sent while it starts up are
    // dropped too.
    LevelEndTest() { engine::Host::ClearSentMessages(); }
    GameHarness game;

    static ManagerPanel& Panels() { return *ManagerPanel::Instance(); }
    // Matches the whole code, level included: a level opened with 37 is expected to send 40037
    // when lost and 30037 when won.
    static int Count(int message) {
        const std::vector<int>& sent = engine::Host::SentMessages();
        return static_cast<int>(std::count(sent.begin(), sent.end(), message));
    }
    // The goals of these levels are pieces of colour 1.
    static void MeetGoals(LevelRules& rules) {
        // CountCleared returns the index of the goal it counted for, or -1 once no open goal takes
        // the piece. For the goal "1*1*5" five calls return 0 and the sixth returns -1, which ends
        // the loop.
        while (rules.CountCleared(ItemType::ItemNormal, 1, glm::vec3(0.f)) >= 0) {}
        ASSERT_TRUE(rules.GoalsMet());
    }
};

TEST_F(LevelEndTest, RunningOutOfMovesLosesTheLevelOnceAndDecliningMoreMovesFailsIt) {
    MatchController& controller = OpenGoalLevel(game, "1*1*5", 10, 1000, 37);
    // Moves stop at 0, so taking 100 from 10 just empties the counter.
    controller.rules->ChangeMoves(-100);
    controller.OnOutOfMove();
    // The repeated call must add neither a second message nor a second panel.
    controller.OnOutOfMove();
    game.Step(2);
    EXPECT_EQ(Count(40037), 1);
    EXPECT_TRUE(controller.isGameOver);
    EXPECT_TRUE(controller.isResultSent);
    EXPECT_EQ(Panels().OpenCount(), 1u);
    ASSERT_TRUE(Panels().IsTop(PanelType::PanelAddMove)) << "more moves are offered first";
    // Closing the offer is how the player declines. The fail panel takes its place, so the open
    // count stays at 1.
    Panels().ExitPanel();
    EXPECT_TRUE(Panels().IsTop(PanelType::PanelFail));
    EXPECT_EQ(Panels().OpenCount(), 1u);
}

TEST_F(LevelEndTest, WinningWaitsForTheBoardToSettleThenOpensTheCompletePanelOnce) {
    // A player this far has every in-level tool: none is announced over the panel.
    for (int tool = 1; tool <= 4; ++tool) ManagerData::Instance()->dataTool.SetToolUnlock(tool, true);
    MatchController& controller = OpenGoalLevel(game, "1*1*5", 10, 1000, 37);
    // Lets the three-second opening finish, so that only the busy piece can hold the win back.
    game.StepSeconds(3.5);
    controller.itemList(2, 2)->IsBusy = true;
    controller.StartCoroutine(controller.OnTargetComplete());
    controller.StartCoroutine(controller.OnTargetComplete());
    // No frame has been stepped since the coroutines started, so the message goes out in their
    // first stretch, before any waiting, and only the first of the two sends it.
    EXPECT_EQ(Count(30037), 1);
    EXPECT_FALSE(controller.isTouchEffective);
    game.StepSeconds(0.5);
    EXPECT_EQ(Panels().OpenCount(), 0u) << "a piece is still busy";
    controller.itemList(2, 2)->IsBusy = false;
    game.Step(2);
    EXPECT_EQ(Panels().OpenCount(), 1u);
    EXPECT_TRUE(Panels().IsTop(PanelType::PanelPass));
}

TEST_F(LevelEndTest, ALevelWonAfterRunningOutOfMovesSendsBothResults) {
    MatchController& controller = OpenGoalLevel(game, "1*1*5", 10, 1000, 37);
    controller.OnOutOfMove();
    controller.isGameOver = false;  // as buying more moves does
    controller.StartCoroutine(controller.OnTargetComplete());
    EXPECT_EQ(Count(40037), 1);
    // A loss sets isResultSent, as the first test shows, so that flag alone must not hold back the
    // winning message.
    EXPECT_EQ(Count(30037), 1);
}

TEST_F(LevelEndTest, GoalsMetWithMovesLeftTurnEveryMoveIntoABombThenTheLevelIsWon) {
    MatchController& controller = OpenGoalLevel(game, "1*1*5", 3);
    const LevelRules& rules = *controller.rules;
    game.StepSeconds(3.5);
    MeetGoals(*controller.rules);
    // The settled board finds the goals met.
    controller.OnFillMapEnd();
    ASSERT_TRUE(controller.isCompleted);
    EXPECT_TRUE(ManagerAudio::Instance()->soundClips.count(SoundName::Complete));
    std::vector<int> movesSeen;
    std::vector<double> times;
    double t = 0;
    // The time limit ends the loop if the bonus never starts. One entry is recorded per frame with
    // a change, so two moves spent in the same frame would leave a value out of the list and fail
    // the comparison.
    while (rules.Moves() > 0 && t < 5.0) {
        const int before = rules.Moves();
        game.Step(1);
        t += GameHarness::kFrame;
        if (rules.Moves() != before) {
            movesSeen.push_back(rules.Moves());
            times.push_back(t);
        }
    }
    EXPECT_EQ(movesSeen, (std::vector<int>{2, 1, 0}));
    ASSERT_EQ(times.size(), 3u);
    // With three moves the changes are due at about 1.6, 1.8 and 2.0 seconds.
    EXPECT_NEAR(times[0], 1.6, 0.05) << "after the banner";
    EXPECT_NEAR(times[1] - times[0], 0.2, 0.02);
    EXPECT_NEAR(times[2] - times[1], 0.2, 0.02);
    ASSERT_TRUE(game.RunUntil([&] { return Panels().IsTop(PanelType::PanelPass); }, 10.0));
    EXPECT_EQ(Count(30001), 1);
    // The bonus brings the moves down to 0, and that must not count as running out of them.
    EXPECT_EQ(Count(40001), 0);
}

TEST_F(LevelEndTest, TheStepBonusNeverDropsABombIntoAGap) {
    // Two playable cells among eight gaps: most random draws land in the void.
    std::string map = "1*0-1*1,1*0-1*1";
    for (int gap = 0; gap < 8; ++gap) map += ",0*0-0*0";
    game.WriteLevel(1,
                    "<LevelData><Move>6</Move><NormalItemColor>1</NormalItemColor><ResetItem>1*0</ResetItem>"
                    "<Goal>1*1*2</Goal><MapSize>1,10</MapSize><Map>" +
                        map + "</Map></LevelData>");
    game.OpenScene(SceneName::Game);
    game.Step(1);
    MatchController& controller = *SceneLauncherBase::LevelInPlay();
    game.StepSeconds(3.5);
    MeetGoals(*controller.rules);
    controller.OnFillMapEnd();
    ASSERT_TRUE(controller.isCompleted);
    bool sawBomb = false;
    // Six moves starting near 1.6 seconds and 0.2 apart end near 2.6, so 3.5 seconds covers the
    // whole bonus. The board is checked every frame because a bomb may stand in a cell only
    // briefly.
    for (double t = 0; t < 3.5; t += GameHarness::kFrame) {
        game.Step(1);
        for (int y = 2; y < 10; ++y)
            ASSERT_NE(controller.itemList(0, y)->ItemType, ItemType::ItemBomb) << "column " << y;
        sawBomb = sawBomb || controller.itemList(0, 0)->ItemType == ItemType::ItemBomb ||
                  controller.itemList(0, 1)->ItemType == ItemType::ItemBomb;
    }
    EXPECT_TRUE(sawBomb) << "the moves still become bombs on the playing area";
}

TEST_F(LevelEndTest, GoalsMetOnTheLastMoveGoStraightToTheCompletePanel) {
    MatchController& controller = OpenGoalLevel(game, "1*1*5", 1);
    game.StepSeconds(3.5);
    MeetGoals(*controller.rules);
    // The last move is spent before the settled board is examined, so no move is left to turn into
    // a bomb. The level is won with isCompleted still false: here that flag marks the step bonus,
    // not the win.
    controller.rules->ChangeMoves(-1);
    controller.OnFillMapEnd();
    ASSERT_TRUE(game.RunUntil([&] { return Panels().IsTop(PanelType::PanelPass); }, 5.0));
    EXPECT_FALSE(controller.isCompleted) << "no step bonus";
    EXPECT_EQ(Count(30001), 1);
}

}  // namespace
