#include "game/match/LevelRules.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/board/MatchLevelMap.h"
#include "game/data/ManagerData.h"
#include "game/frame/ManagerScene.h"
#include "game/frame/UIBase.h"
#include "game/match/MatchController.h"
#include "game/scenes/SceneRoots.h"
#include "support/GoalLevel.h"

namespace {

MatchLevelMap LevelOf(const std::string& goals, int moves = 10, int score = 1000) {
    MatchLevelMap level;
    EXPECT_TRUE(level.InitLevelFrom(GoalLevel(goals, moves, score), "Level050.xml"));
    return level;
}

struct StarCase {
    int score;
    int stars;
};

class LevelRulesStarTest : public ::testing::TestWithParam<StarCase> {};

// The marks sit at half, once and 1.75 times the level's score of 1000.
TEST_P(LevelRulesStarTest, StarsAreTheMarksTheScoreHasPassed) {
    LevelRules rules(50, LevelOf("1*1*5"));
    rules.AddScore(GetParam().score);
    EXPECT_EQ(rules.Stars(), GetParam().stars);
}

INSTANTIATE_TEST_SUITE_P(Scores, LevelRulesStarTest,
                         ::testing::Values(StarCase{0, 0}, StarCase{499, 0}, StarCase{500, 1}, StarCase{999, 1},
                                           StarCase{1000, 2}, StarCase{1749, 2}, StarCase{1750, 3},
                                           StarCase{99999, 3}),
                         [](const ::testing::TestParamInfo<StarCase>& param) {
                             return "Score" + std::to_string(param.param.score);
                         });

// Everything a display follows is announced as it changes, with the new value.
TEST(LevelRulesTest, AnnouncesMovesScoreAndGoalsAsTheyChange) {
    LevelRules rules(50, LevelOf("1*2*2,1*3*1", 3));
    std::vector<int> moves, scores, counted, raised;
    rules.OnMovesChanged.Subscribe([&](int value) { moves.push_back(value); });
    rules.OnScoreChanged.Subscribe([&](int value) { scores.push_back(value); });
    rules.OnGoalCounted.Subscribe([&](int goal, glm::vec3) { counted.push_back(goal); });
    rules.OnGoalRaised.Subscribe([&](int goal) { raised.push_back(goal); });

    rules.ChangeMoves(-1);
    rules.ChangeMoves(-5);
    rules.ChangeMoves(5);
    EXPECT_EQ(moves, (std::vector<int>{2, 0, 5})) << "never below 0";
    rules.AddScore(40);
    rules.AddScore(60);
    EXPECT_EQ(scores, (std::vector<int>{40, 100}));

    EXPECT_EQ(rules.CountCleared(ItemType::ItemNormal, 2, glm::vec3(0.f)), 0);
    EXPECT_EQ(rules.CountCleared(ItemType::ItemNormal, 4, glm::vec3(0.f)), -1) << "no goal of that colour";
    EXPECT_EQ(rules.CountCleared(ItemType::ItemNormal, 3, glm::vec3(0.f)), 1);
    EXPECT_EQ(rules.CountCleared(ItemType::ItemNormal, 3, glm::vec3(0.f)), -1) << "a met goal takes no more";
    EXPECT_FALSE(rules.GoalsMet());
    rules.RaiseGoal(TargetType::TargetItem03);
    EXPECT_EQ(raised, (std::vector<int>{1}));
    EXPECT_EQ(rules.Goals()[1].target, 2);
    EXPECT_EQ(rules.CountCleared(ItemType::ItemNormal, 3, glm::vec3(0.f)), 1) << "a raised goal is open again";
    EXPECT_EQ(rules.CountCleared(ItemType::ItemNormal, 2, glm::vec3(0.f)), 0);
    EXPECT_EQ(counted, (std::vector<int>{0, 1, 1, 0}));
    EXPECT_TRUE(rules.GoalsMet());
}

// A scene with a camera and nothing else: no canvas, no level display, no launcher handing the
// level to anything.
const bool bareScene = (engine::SceneManager::Register("TestBareBoard", [] { CreateSceneCamera(); }), true);

// The whole level with no display at all: the rules take the moves, count the goals and store
// the win, and the board plays on its own. (The result panel the won level opens is handed no
// level and shows nothing of it.)
TEST(LevelRulesTest, ALevelWithNoDisplayPlaysToItsStoredResult) {
    GameHarness game;
    constexpr int kLevel = 60;
    // Five rows of one colour each: the top row of colour 1 makes a bomb of one piece and counts the
    // other four for the goal; the two moves left are the step bonus's.
    game.WriteLevel(kLevel, GoalLevel("1*1*4", 3, 100));
    DataLevel& levels = ManagerData::Instance()->dataLevel;
    levels.currentLevelIndex = kLevel;
    const int boxCount = ManagerData::Instance()->dataBonus.GetLevelBonusLevelCount();
    engine::SceneManager::LoadScene("TestBareBoard");
    game.Step(1);
    ManagerScene::Instance()->NowSceneName = SceneName::Game;
    auto* controller = engine::GameObject::Create("MatchController")->AddComponent<MatchController>();
    controller->Init();
    ASSERT_TRUE(controller->rules);
    const LevelRules& rules = *controller->rules;
    game.PlayLevel(*controller);
    controller->StartCoroutine(controller->GameStart());
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_FALSE(controller->uIMove || controller->uITarget) << "no display took part";

    game.TapCell(0, 0);
    EXPECT_EQ(rules.Moves(), 2);
    ASSERT_TRUE(game.RunUntil([&] { return rules.LevelResult() == LevelRules::Result::Won; }, 30.0));
    EXPECT_EQ(rules.Moves(), 0) << "the moves left became bombs";
    EXPECT_GT(rules.Score(), 100) << "the bonus bombs scored too";
    EXPECT_EQ(levels.GetLevelScore(kLevel), rules.Score());
    EXPECT_EQ(levels.GetLevelStarCount(kLevel), rules.Stars());
    EXPECT_EQ(rules.WonRecord().stars, rules.Stars());
    EXPECT_TRUE(levels.GetLevelUnlock(kLevel + 1));
    EXPECT_TRUE(rules.WonRecord().unlockedNext);
    EXPECT_EQ(ManagerData::Instance()->dataBonus.GetLevelBonusLevelCount(), boxCount + 1);
}

}  // namespace
