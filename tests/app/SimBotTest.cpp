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
    Open(GetParam().board);
    const std::optional<glm::ivec2> tap = SimBot::ChooseTap(Controller());
    ASSERT_TRUE(tap);
    EXPECT_EQ(*tap, GetParam().tap);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SimBotAimTest,
    ::testing::Values(AimCase{"BiggestGroupOnAPlainBoard", {"3 3 3 4", "1 1 4 2", "4 2 4 2"}, {0, 0}},
                      AimCase{"PairBesideABalloon", {"3 3 3 4", "1 1 4 2", "3*0 2 4 2"}, {1, 0}},
                      AimCase{"NotBesideAnIronBox", {"3 3 3 4", "1 1 4 2", "7*0 2 4 2"}, {0, 0}},
                      AimCase{"NotBesideABalloonOfAnotherColour", {"3 3 3 4", "1 1 4 2", "4*2 2 4 2"}, {0, 0}}),
    [](const ::testing::TestParamInfo<AimCase>& param) { return std::string(param.param.name); });

}  // namespace
