#include "app/SimBot.h"

#include <gtest/gtest.h>

#include "support/PieceBoard.h"

namespace {

struct AimCase {
    const char* name;
    std::vector<std::string> board;
    glm::ivec2 tap;
};

class SimBotAimTest : public PieceBoardTest, public ::testing::WithParamInterface<AimCase> {};

// The bot taps the biggest group unless a smaller one would hit obstacles; the kinds a match
// cannot reach do not draw it.
TEST_P(SimBotAimTest, AimsAtTheObstaclesAMatchCanHit) {
    // A goal of a colour not on the board, so that only the obstacles draw the bot.
    Open(GetParam().board, "1*6*99");
    const std::optional<glm::ivec2> tap = SimBot::ChooseTap(Controller());
    ASSERT_TRUE(tap);
    EXPECT_EQ(*tap, GetParam().tap);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SimBotAimTest,
    ::testing::Values(
        AimCase{"BiggestGroupOnAPlainBoard", {"3 3 3 4", "1 1 4 2", "4 2 4 2"}, {0, 0}},
        AimCase{"PairBesideABalloon", {"3 3 3 4", "1 1 4 2", "3*0 2 4 2"}, {1, 0}},
        AimCase{"NotBesideAnIronBox", {"3 3 3 4", "1 1 4 2", "7*0 2 4 2"}, {0, 0}},
        AimCase{"NotBesideABalloonOfAnotherColour", {"3 3 3 4", "1 1 4 2", "4*2 2 4 2"}, {0, 0}},
        AimCase{"NotBesideAFish", {"3 3 3 4", "1 1 4 2", "22*0 2 4 2"}, {0, 0}},
        // Two balloons are worth less than stopping every jelly from growing.
        AimCase{"PairBesideAJellyOverATripleBesideTwoBalloons", {"1 1 2 3*0", "15*0 2 4 4", "2 3 4 3*0"}, {0, 0}},
        AimCase{"PairUnderASmallIceCream", {"3 3 3 4", "19*0 2 4 2", "1 1 4 2"}, {2, 0}},
        // Under the big one, its left column is cleared a row further already.
        AimCase{"TheLaggingColumnOfABigIceCream",
                {"20*10 20*20 3 4", "20*30 20*40 4 3", "_ 1 1 4", "2 3 2 3", "2 4 2 3"},
                {2, 1}}),
    [](const ::testing::TestParamInfo<AimCase>& param) { return std::string(param.param.name); });

struct CarefulCase {
    const char* name;
    std::vector<std::string> board;
    std::string goals;
    glm::ivec2 tap;
};

class SimBotCarefulTest : public PieceBoardTest, public ::testing::WithParamInterface<CarefulCase> {};

// What a careful player does with the goals in view: pieces and cells the goals ask for draw it, a
// lone bomb is kept for a partner unless its blast reaches the goals now, and a group big enough for
// a bomb is tapped where that bomb will touch another.
TEST_P(SimBotCarefulTest, PlaysForTheGoalsAndTheCombinations) {
    Open(GetParam().board, GetParam().goals);
    const std::optional<glm::ivec2> tap = SimBot::ChooseTap(Controller());
    ASSERT_TRUE(tap);
    EXPECT_EQ(*tap, GetParam().tap);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SimBotCarefulTest,
    ::testing::Values(
        CarefulCase{"TwoBombsThatTouchFireTogether", {"4 L1 R2 4", "1 1 1 2", "4 2 4 2"}, "1*1*99", {0, 1}},
        CarefulCase{"ALoneBombWaitsWhileAGroupIsThere", {"L1 4 2 4", "1 1 1 2", "4 2 4 2"}, "1*1*99", {1, 0}},
        CarefulCase{"ALoneBombFiresWhenItsBlastReachesTheGoal", {"L1 S S S", "4 2 4 2", "1 1 3 3"}, "3*0*4", {0, 0}},
        CarefulCase{"ABigGroupLeavesItsBombBesideAnother", {"2 2 2 L1", "2 2 4 1", "4 1 4 3"}, "1*1*99", {0, 2}},
        CarefulCase{"TheColourTheGoalAsksFor", {"3 3 3 1", "4 4 2 1", "1 2 1 2"}, "1*4*10", {1, 0}},
        // The light at its last layer would be back to two after this move; the other is whole.
        CarefulCase{"TheLightThatWouldGoBack", {"1 1 25*2 4", "4 2 4 2", "3 3 25*1 1"}, "25*0*2", {2, 0}},
        CarefulCase{"BubblesWhenBubblesAreTheGoal", {"3 3 3 1", "2*0-1*4 2*0-1*4 2 1", "1 2 1 2"}, "50*0*5", {1, 0}}),
    [](const ::testing::TestParamInfo<CarefulCase>& param) { return std::string(param.param.name); });

struct PlainCase {
    const char* name;
    std::vector<std::string> board;
    glm::ivec2 tap;
};

class SimBotPlainTest : public PieceBoardTest, public ::testing::WithParamInterface<PlainCase> {};

// The plain player reads neither the goals nor the obstacles: the first bomb in reading order, else
// the first cell of the largest group.
TEST_P(SimBotPlainTest, FiresTheFirstBombElseTapsTheLargestGroup) {
    // The goal asks for colour 4, which draws a careful player to the pair of 4 beside the balloon.
    Open(GetParam().board, "1*4*99");
    const std::optional<glm::ivec2> tap = SimBot::ChooseTap(Controller(), SimBot::Player::Plain);
    ASSERT_TRUE(tap);
    EXPECT_EQ(*tap, GetParam().tap);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SimBotPlainTest,
    ::testing::Values(
        PlainCase{"TheLargestGroupNotTheGoalsNorTheObstacles", {"4 4 1 3", "3*0 1 2 3", "2 2 2 1"}, {1, 2}},
        PlainCase{"TheFirstOfTwoGroupsAsLarge", {"1 1 2 4", "3 2 2 4", "3 3 1 4"}, {0, 2}},
        PlainCase{"ALoneBombAtOnceBesideABigGroup", {"2 2 2 4", "2 2 4 L1", "4 1 4 3"}, {1, 3}},
        PlainCase{"TheFirstBombInReadingOrder", {"1 2 4 2", "4 R1 2 4", "L2 4 2 4"}, {1, 1}}),
    [](const ::testing::TestParamInfo<PlainCase>& param) { return std::string(param.param.name); });

}  // namespace
