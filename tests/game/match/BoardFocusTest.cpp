/*
 * Plays levels through the keyboard and checks where the focus ring stands, when it shows, and
 * what the rules make of each key. A test opens a level, sends keys through KeyPlayer, lets the
 * game run until idle, and only then reads the ring's cell from BoardFocus and the moves from the
 * level's rules. Cells are row first, so x grows downward and y to the right. The first key on a
 * hidden ring is spent on showing it, so the tests press one key before they steer.
 */
#include "game/match/BoardFocus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SimBot.h"
#include "engine/core/GameObject.h"
#include "engine/ui/KeyboardFocus.h"
#include "game/boosters/UITool.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerPanel.h"
#include "game/frame/ManagerScene.h"
#include "game/match/MatchController.h"
#include "game/match/MatchTip.h"
#include "support/BoardTest.h"
#include "support/KeyPlayer.h"
#include "support/SpacedLevel.h"

namespace {

using engine::KeyCode;

class BoardFocusTest : public BoardTest {
protected:
    KeyPlayer keys{game};

    // Looks the component up afresh on each call and dereferences it unchecked, so the game scene
    // has to be open.
    static BoardFocus& Board() { return *engine::GameObject::Find("/GameScene")->GetComponent<BoardFocus>(); }
    // A ring that cannot be found counts as hidden, so a test may ask before any key has been
    // pressed.
    static bool RingShown() {
        const engine::GameObject* ring = engine::GameObject::Find("/GameScene/BoardFocusRing");
        return ring && ring->ActiveInHierarchy();
    }
    // The level is written and chosen before the scene opens, and the run until idle plays the
    // opening out, so the caller gets a board that already answers keys.
    MatchController& Open(const std::vector<std::string>& rows) {
        game.WriteLevel(1, SpacedLevel(rows, "1*1*30", "1,2,3,4"));
        ManagerData::Instance()->dataLevel.currentLevelIndex = 1;
        game.OpenScene(SceneName::Game);
        game.Step(1);
        EXPECT_TRUE(game.RunUntilIdle());
        return Controller();
    }
    // Arrows until the ring stands on `cell`, the way a player steers it: across first, then along
    // the column, going round a gap the other way.
    void SteerTo(glm::ivec2 cell) {
        // The limit of 60 presses turns a cell that cannot be reached into a failure instead of an
        // endless loop.
        for (int presses = 0; Board().Cell() != cell; ++presses) {
            ASSERT_LT(presses, 60) << "the ring never reached " << cell.x << "," << cell.y;
            const glm::ivec2 at = Board().Cell();
            const KeyCode across = cell.y > at.y ? KeyCode::Right : KeyCode::Left;
            const KeyCode along = cell.x > at.x ? KeyCode::Down : KeyCode::Up;
            // Presses 6, 13, 20 and so on go along the column even though the column is still
            // wrong, which breaks a deadlock at a gap or an edge. If the row is already right,
            // that press is Up, because cell.x > at.x is false.
            keys.Press({at.y != cell.y && presses % 7 != 6 ? across : along});
        }
    }
};

TEST_F(BoardFocusTest, TheArrowsMoveTheRingOverTheCellsPassingOverGapsAndStoppingAtTheEdge) {
    Open({
        "1 2 3 4",
        "2 . . 1",
        "3 4 1 2",
    });
    keys.Press({KeyCode::Down});
    ASSERT_TRUE(RingShown()) << "the first key shows the ring";
    const glm::ivec2 first = Board().Cell();
    // Both middle cells of the centre row are gaps, so the nearest pieces are the four at columns
    // 1 and 2 of the rows above and below. They are equally near, and the test pins the upper left
    // one.
    EXPECT_EQ(first, glm::ivec2(0, 1)) << "a cell nearest the middle that is not a gap";
    struct Step {
        KeyCode key;
        glm::ivec2 to;
    };
    // Starts from (0,1). Down jumps the gap at (1,1) to land on (2,1), and the second Down stays
    // there at the edge. Near the end, Right from (1,0) passes two gaps at once to reach (1,3).
    const Step steps[] = {
        {KeyCode::Down, {2, 1}},  {KeyCode::Down, {2, 1}}, {KeyCode::Right, {2, 2}}, {KeyCode::Up, {0, 2}},
        {KeyCode::Left, {0, 1}},  {KeyCode::Left, {0, 0}}, {KeyCode::Left, {0, 0}},  {KeyCode::Down, {1, 0}},
        {KeyCode::Right, {1, 3}}, {KeyCode::Right, {1, 3}},
    };
    for (const Step& s : steps) {
        keys.Press({s.key});
        EXPECT_EQ(Board().Cell(), s.to);
    }
    const auto ring = engine::GameObject::Find("/GameScene/BoardFocusRing")->transform.GetPosition();
    // Only x and y are compared, so the ring may lie at another depth than the piece it surrounds.
    EXPECT_EQ(glm::vec2(ring), glm::vec2(At(1, 3)->transform().GetPosition()));
}

TEST_F(BoardFocusTest, TheRingWaitsForTheOpeningToLeaveTheBoardToThePlayer) {
    // Open is not used here because it would wait for the opening to finish, and this test needs a
    // key pressed while it still runs.
    game.WriteLevel(1, SpacedLevel({"1 2 3", "2 3 1"}, "1*1*30", "1,2,3,4"));
    ManagerData::Instance()->dataLevel.currentLevelIndex = 1;
    game.OpenScene(SceneName::Game);
    game.Step(2);
    keys.Press({KeyCode::Down});
    EXPECT_FALSE(RingShown()) << "the goals' card is over the board";
    ASSERT_TRUE(game.RunUntilIdle());
    // No second key was sent: the one pressed during the opening is remembered and shows the ring
    // once the board is free.
    EXPECT_TRUE(RingShown());
}

TEST_F(BoardFocusTest, ReturnTapsTheCellInFocusAsAFingerWouldAndAPointerPressHidesTheRing) {
    MatchController& level = Open({
        "1 1 2 3",
        "2 3 4 1",
        "3 4 1 2",
    });
    const int moves = level.rules->Moves();
    keys.Press({KeyCode::Up});
    // (0,1) is the right half of the pair of 1s in the top row, so a tap there is a move.
    SteerTo({0, 1});
    keys.Press({KeyCode::Return});
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(level.rules->Moves(), moves - 1) << "the pair was played";
    EXPECT_TRUE(RingShown()) << "a press made by the keys leaves the ring";

    keys.Press({KeyCode::Space});
    ASSERT_TRUE(game.RunUntilIdle());
    // The touch lands away from the ring's cell, so the check below also proves that a pointer
    // press does not drag the focus along.
    game.TapCell(2, 3);
    EXPECT_FALSE(RingShown()) << "a real pointer press hides it";
    keys.Press({KeyCode::Left});
    EXPECT_TRUE(RingShown());
    EXPECT_EQ(Board().Cell(), glm::ivec2(0, 1)) << "the first key only shows it where it was";
}

TEST_F(BoardFocusTest, ANumberChoosesItsToolAndTheRingAimsItWhilePageDownWalksTheTools) {
    // Each tool is unlocked and stocked with two before the level opens, so that using one below
    // leaves a count of one.
    for (int tool = 1; tool <= UITool::kToolCount; ++tool) {
        ManagerData::Instance()->dataTool.SetToolUnlock(tool, true);
        ManagerData::Instance()->dataTool.ChangeToolValue(tool, 2);
    }
    MatchController& level = Open({
        "1 2 3 4",
        "2 3 4 1",
        "3 4 1 2",
    });
    const int moves = level.rules->Moves();
    keys.Press({KeyCode::Digit1});
    EXPECT_EQ(level.toolPending, 1);
    EXPECT_EQ(KeyPlayer::Focused(), "GameScene") << "the board takes the focus to aim the tool";
    game.StepSeconds(0.5);
    SteerTo({2, 3});
    keys.Press({KeyCode::Return});
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(ManagerData::Instance()->dataTool.GetToolCount(1), 1);
    EXPECT_EQ(level.rules->Moves(), moves) << "a tool costs no move";

    std::vector<std::string> walked;
    // Five presses go once round the ring of stops: four tool buttons, then back to the board. Two
    // PageUps from the board therefore go back over Tool4 to Tool3.
    for (int i = 0; i < 5; ++i) {
        keys.Press({KeyCode::PageDown});
        walked.push_back(KeyPlayer::Focused());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"Tool1", "Tool2", "Tool3", "Tool4", "GameScene"}));
    keys.Press({KeyCode::PageUp});
    keys.Press({KeyCode::PageUp});
    ASSERT_EQ(KeyPlayer::Focused(), "Tool3");
    keys.Press({KeyCode::Return});
    EXPECT_EQ(level.toolPending, 3);
    // The tool is pending right after Return, while the focus is read one frame later.
    game.Step(1);
    EXPECT_EQ(KeyPlayer::Focused(), "GameScene") << "Return on a tool's button hands the aim to the ring";
}

// From the map to the won level, by keys alone: the level bot says which cell, the keys get there.
TEST_F(BoardFocusTest, Level1AndItsTutorialAreWonByKeysAlone) {
    game.OpenScene(SceneName::Level);
    game.StepSeconds(1.5);
    ASSERT_TRUE(keys.PressButton("LevelButton0"));
    ASSERT_TRUE(game.RunUntil([] { return ManagerPanel::Instance()->IsTop(PanelType::PanelLevelInfo); }, 3.0));
    game.StepSeconds(0.6);
    ASSERT_TRUE(keys.PressButton("ButtonPlay"));
    ASSERT_TRUE(game.RunUntil([] { return ManagerScene::Instance()->NowSceneName == SceneName::Game; }, 3.0));
    ASSERT_TRUE(game.RunUntilIdle());
    game.StepSeconds(0.5);
    // Fetched only now, because the controller belongs to the game scene that has just opened.
    MatchController& level = Controller();
    const MatchTip& tip = *level.matchTip;
    ASSERT_EQ(tip.tipTotalCount, 2);
    for (int step = 0; step < tip.tipTotalCount; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(Board().Cell(), tip.handPos[static_cast<std::size_t>(step)]) << "the step's cell takes the ring";
        EXPECT_TRUE(RingShown()) << "the keys came this far, so the ring shows at once";
        // No arrow is pressed in the tutorial: the ring already stands on the step's cell, so
        // Return alone must play it.
        keys.Press({KeyCode::Return});
        ASSERT_TRUE(game.RunUntilIdle());
        game.StepSeconds(0.5);
    }
    // isGameOver ends the loop on a loss as well as on a win; the wait for PanelPass below is what
    // proves the win. The limit of 100 taps stops a level that never ends.
    for (int taps = 0; !level.isGameOver; ++taps) {
        ASSERT_LT(taps, 100);
        const auto tap = SimBot::ChooseTap(level);
        ASSERT_TRUE(tap);
        SteerTo(*tap);
        keys.Press({KeyCode::Return});
        ASSERT_TRUE(game.RunUntilIdle());
    }
    ASSERT_TRUE(game.RunUntil([] { return ManagerPanel::Instance()->IsTop(PanelType::PanelPass); }, 20.0));
    EXPECT_TRUE(ManagerData::Instance()->dataLevel.GetLevelUnlock(2));
    game.StepSeconds(3.0);
    ASSERT_TRUE(keys.PressButton("ButtonNext"));
    EXPECT_TRUE(game.RunUntil([] { return ManagerScene::Instance()->NowSceneName == SceneName::Level; }, 3.0));
}

}  // namespace
