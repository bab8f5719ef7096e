#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Random.h"
#include "game/board/SlotBase.h"
#include "support/MatchBoard.h"

namespace {

int CountKind(const MatchController& controller, ItemType kind) {
    int count = 0;
    for (const ItemBase* item : controller.itemList) count += item->ItemType == kind ? 1 : 0;
    return count;
}

bool AnyEmptyCell(const MatchController& controller) {
    for (int x = 0; x < controller.slotList.Rows(); ++x)
        for (int y = 0; y < controller.slotList.Columns(); ++y)
            if (controller.slotList(x, y)->IsEmpty) return true;
    return false;
}

// Touches the bomb at (x, y) and plays the move out with a player who keeps tapping pieces while it
// runs. Answers what went wrong, or "" when the move ended as it must: touch back within 30 s and
// never earlier than the last blast, the taps took no move, every converted bomb fired and every
// cleared cell was refilled with a plain piece.
std::string PlayOutTheMove(GameHarness& game, MatchController& controller, int x, int y) {
    const int rows = controller.itemList.Rows();
    const int columns = controller.itemList.Columns();
    const int movesBefore = controller.rules->Moves();
    game.TapCell(x, y);
    for (int frame = 0; !controller.isTouchEffective; ++frame) {
        if (frame * GameHarness::kFrame > 30.0) return "the board never took touches again";
        if (frame % 7 == 3) game.TapCell(engine::Random::Range(0, rows), engine::Random::Range(0, columns));
        else game.Step();
    }
    if (!controller.IsBoardSettled()) return "touch taken while a piece is still busy";
    if (AnyEmptyCell(controller)) return "touch taken with a cell left empty";
    if (controller.rules->Moves() != movesBefore - 1) return "a tap during the move took a move";
    if (CountKind(controller, ItemType::ItemBomb) != 0) return "a converted bomb was left unfired";
    if (CountKind(controller, ItemType::ItemNormal) != rows * columns) return "a cleared cell was not refilled";
    return "";
}

struct CombinationCase {
    const char* name;
    int rows;
    int columns;
    char partner;  // the bomb beside the colour bomb: 'L' line, 'R' row, 'C' circle
};

class ColourCombinationTest : public ::testing::TestWithParam<CombinationCase> {};

// Random boards of several shapes, the colour bomb at the centre with its partner to the right.
TEST_P(ColourCombinationTest, TheMoveEndsOnlyWhenEveryBlastItStartedHasEnded) {
    const CombinationCase& c = GetParam();
    std::vector<std::string> rows(static_cast<std::size_t>(c.rows),
                                  std::string(static_cast<std::size_t>(c.columns), 'o'));
    const int x = c.rows / 2;
    const int y = (c.columns - 1) / 2;
    rows[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = 'K';
    rows[static_cast<std::size_t>(x)][static_cast<std::size_t>(y + 1)] = c.partner;
    for (int seed = 1; seed <= 40; ++seed) {
        GameHarness game;
        engine::Random::Seed(static_cast<unsigned>(seed));
        MatchController& controller = PlayLevel(game, MatchLevel(rows));
        ASSERT_EQ(PlayOutTheMove(game, controller, x, y), "") << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ColourCombinationTest,
    ::testing::Values(CombinationCase{"Line9x4", 9, 4, 'L'}, CombinationCase{"Row9x4", 9, 4, 'R'},
                      CombinationCase{"Circle9x4", 9, 4, 'C'}, CombinationCase{"Line4x9", 4, 9, 'L'},
                      CombinationCase{"Circle4x9", 4, 9, 'C'}, CombinationCase{"Line8x8", 8, 8, 'L'},
                      CombinationCase{"Row8x8", 8, 8, 'R'}, CombinationCase{"Circle6x5", 6, 5, 'C'}),
    [](const ::testing::TestParamInfo<CombinationCase>& param) { return std::string(param.param.name); });

// One piece of the bomb's colour: its converted bomb is fired in the very frame in which the busy
// time of its conversion runs out, and it is the only piece still at work.
TEST(ColourCombinationFixtureTest, ALoneConvertedBombKeepsTheBoardBusyThroughItsLeadTime) {
    for (int seed = 1; seed <= 10; ++seed) {
        GameHarness game;
        engine::Random::Seed(static_cast<unsigned>(seed));
        MatchController& controller = PlayLevel(game, MatchLevel({"KL234", "23423", "34134", "42342"}));
        ASSERT_EQ(PlayOutTheMove(game, controller, 0, 0), "") << "seed " << seed;
    }
}

}  // namespace
