/*
 * Covers bombs that go off together, in two halves. The first runs MixBomb on a group in row 0 and
 * checks which combined effect, colour and duration the touched bomb ends up with. The second
 * skips the mixing: it writes a combined effect straight into a bomb, fires it, and compares the
 * struck cells and their times with the expected shape. Expected times are built with After from
 * the waits of the blast and compared within one frame.
 */
#include <gtest/gtest.h>

#include "game/bombs/ItemBomb.h"
#include "game/types/EnumNames.h"
#include "game/types/SortingLayer.h"
#include "support/BombBoard.h"

namespace {

class BombMixTest : public BombBoardTest {
protected:
    // Mixes the bombs of row 0 as one group touched at column `touched`; answers how long it took.
    double Mix(int touched) {
        // The touched bomb goes in first and the rest follow by column. The whole row is taken, so
        // a board for this helper must hold nothing but bombs in row 0.
        MatchController& controller = Controller();
        controller.matchList = {At(0, touched)};
        for (int y = 0; y < controller.itemList.Columns(); ++y)
            if (y != touched) controller.matchList.push_back(At(0, y));
        const engine::SequenceHandle mix = controller.StartCoroutine(controller.MixBomb(At(0, touched)));
        // Steps the game until the coroutine ends; a mix that never has to wait yields 0.
        return SecondsUntil([&mix] { return !mix.IsRunning(); });
    }
};

// One row of bombs, the column touched, and what the touched bomb must hold afterwards: its blast,
// its colour and the seconds the mix took.
struct MixCase {
    const char* group;
    int touched;
    BombEffectType blast;
    int colour;
    double seconds;
};

class BombMixChoiceTest : public BombMixTest, public ::testing::WithParamInterface<MixCase> {};

// Strength rises from line over row and circle to colour bomb. "L3 K1 C2" uses K1 and C2, giving
// BombColor_Circle in colour 1, and the line bomb has no say. For two of the same kind the touched
// one gives the colour: "R1 R2" touched at 0 stays 1, while "L1 R2" touched at 0 becomes 2 because
// the row bomb is stronger.
TEST_P(BombMixChoiceTest, TheTwoStrongestKindsChooseTheBlastAndTheStrongestGivesItsColour) {
    const MixCase& c = GetParam();
    Open({c.group});
    ItemBomb* touched = BombAt(0, c.touched);
    EXPECT_NEAR(Mix(c.touched), c.seconds, kOneFrame);
    // Compared by name so that a failure prints readable effects instead of numbers.
    EXPECT_EQ(EnumName(touched->bombEffectType), EnumName(c.blast));
    EXPECT_EQ(touched->Value, c.colour);
    EXPECT_EQ(Controller().bombList.size(), Controller().matchList.size()) << "the whole group is struck";
}

const double kGather = After(0.35);
// Circle with line or row, and circle with circle, wait another second after the gathering. Mixes
// with a colour bomb end with the gathering, and a single bomb needs neither wait.
const double kMixEffect = After(0.35) + After(1.0);

INSTANTIATE_TEST_SUITE_P(Groups, BombMixChoiceTest,
                         ::testing::Values(MixCase{"L1", 0, BombEffectType::BombLine, 1, 0.0},
                                           MixCase{"K3", 0, BombEffectType::BombColor, 3, 0.0},
                                           MixCase{"L1 L2", 1, BombEffectType::BombLine_Row, 2, kGather},
                                           MixCase{"R1 R2", 0, BombEffectType::BombLine_Row, 1, kGather},
                                           MixCase{"L1 R2", 0, BombEffectType::BombLine_Row, 2, kGather},
                                           MixCase{"C1 L2", 1, BombEffectType::BombCircle_Line, 1, kMixEffect},
                                           MixCase{"R4 C3", 0, BombEffectType::BombCircle_Line, 3, kMixEffect},
                                           MixCase{"C1 C2", 1, BombEffectType::BombCircle_Circle, 2, kMixEffect},
                                           MixCase{"K1 L2", 1, BombEffectType::BombColor_Line, 1, kGather},
                                           MixCase{"R2 K4", 0, BombEffectType::BombColor_Row, 4, kGather},
                                           MixCase{"L3 K1 C2", 0, BombEffectType::BombColor_Circle, 1, kGather},
                                           MixCase{"K1 K2", 1, BombEffectType::BombColor_Color, 2, kGather}),
                         [](const ::testing::TestParamInfo<MixCase>& param) {
                             // GoogleTest allows no spaces in test names, so "L1 L2" touched at 1
                             // becomes L1L2Touched1.
                             std::string name = param.param.group;
                             std::erase(name, ' ');
                             return name + "Touched" + std::to_string(param.param.touched);
                         });

TEST_F(BombMixTest, TheOtherBombsAreDrawnIntoTheTouchedOneAndPutBackOnTheirLayer) {
    Open({"C1 L2 R3"});
    ItemBomb* line = BombAt(0, 1);
    const glm::vec3 centre = At(0, 0)->transform().GetPosition();
    // Switched on beforehand, so that the check below proves the mix turns the tip off.
    line->ShowBombTip(true);
    Controller().matchList = {At(0, 0), line, At(0, 2)};
    Controller().StartCoroutine(Controller().MixBomb(At(0, 0)));
    game.Step(9);
    // The touched bomb lies to the left, so an x beyond that of the bomb's own parent object means
    // it is moving away. The parent serves as the fixed mark because the bomb itself has moved.
    EXPECT_GT(line->transform().GetPosition().x, At(0, 1)->gameObject->Parent()->transform.GetPosition().x)
        << "it first backs away from the touched bomb";
    EXPECT_EQ(line->bombSpriteRenderer->sortingLayer, ToInt(SortingLayer::Effect));
    EXPECT_FALSE(line->isShowBombTip);
    // Enough to finish the 0.35 s gathering, after which the bomb sits on the touched one and is
    // back on the Item layer.
    game.StepSeconds(0.3);
    EXPECT_NEAR(line->transform().GetPosition().x, centre.x, 1e-3);
    EXPECT_EQ(line->bombSpriteRenderer->sortingLayer, ToInt(SortingLayer::Item));
}

TEST_F(BombMixTest, ANonBombTouchedChangesNothing) {
    Open({"1 L2"});
    Controller().matchList = {At(0, 0)};
    Controller().StartCoroutine(Controller().MixBomb(At(0, 0)));
    // Checked without stepping the game, as the coroutine already runs up to its first wait when
    // it is started.
    EXPECT_TRUE(Controller().bombList.empty());
}

// Read as a bomb, the plain piece would lend the mix whatever its own fields hold.
TEST_F(BombMixTest, AGroupOfBombsHoldingAnotherPieceStopsTheGameInsteadOfReadingItAsABomb) {
    // The threadsafe style runs the test program anew for the dying statement instead of only
    // forking it, which matters when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Open({"L1 2 R3"});
    // The touched piece is a real bomb; the plain one sits in the middle, so looking at the first
    // entry alone would not find it.
    Controller().matchList = {At(0, 0), At(0, 1), At(0, 2)};
    EXPECT_DEATH(Controller().StartCoroutine(Controller().MixBomb(At(0, 0))), "not of the group's kind");
}

// The struck set must be complete, except that the bomb's own cell may be left out. The times are
// only samples, and done is when the blast must have ended.
struct CombinedCase {
    const char* name;
    std::vector<std::string> board;
    Cell bomb;
    BombEffectType blast;
    Cells struck;
    std::vector<std::pair<Cell, double>> times;
    double done;
};

class CombinedBlastTest : public BombBoardTest, public ::testing::WithParamInterface<CombinedCase> {};

TEST_P(CombinedBlastTest, StrikesItsShapeRingByRing) {
    const CombinedCase& c = GetParam();
    Open(c.board);
    ItemBomb* bomb = BombAt(c.bomb.first, c.bomb.second);
    // Overwrites the effect the bomb was opened with, so its kind on the board does not shape the
    // blast.
    bomb->bombEffectType = c.blast;
    Fire(c.bomb.first, c.bomb.second);
    Cells struck;
    // Runs two frames past the expected end, so that the bomb's final state can be checked right
    // after.
    const auto times = StrikeTimes(c.done + 2 * GameHarness::kFrame);
    for (const auto& [cell, time] : times) struck.insert(cell);
    Cells expected = c.struck;
    // The bomb's own cell counts as struck. Inserting it again does no harm where the shape
    // already holds it.
    expected.insert(c.bomb);
    EXPECT_EQ(struck, expected);
    for (const auto& [cell, time] : c.times)
        EXPECT_NEAR(times.at(cell), time, kOneFrame) << cell.first << "," << cell.second;
    EXPECT_FALSE(bomb->IsBusy);
    EXPECT_FALSE(bomb->gameObject->ActiveSelf());
}

// Every cell of the rows from..to and of the columns from..to of a size x size board.
Cells Cross(int size, int from, int to) {
    Cells cells;
    for (int a = 0; a < size; ++a)
        for (int b = from; b <= to; ++b) {
            // The set drops the cells where rows and columns meet: Cross(7, 2, 4) makes 42 inserts
            // but holds 33 cells.
            cells.insert({a, b});
            cells.insert({b, a});
        }
    return cells;
}

// Both ends are included, so Block(1, 7, 1, 7) has 49 cells.
Cells Block(int fromX, int toX, int fromY, int toY) {
    Cells cells;
    for (int x = fromX; x <= toX; ++x)
        for (int y = fromY; y <= toY; ++y) cells.insert({x, y});
    return cells;
}

// A size x size board of random pieces with a circle bomb at (x, y).
std::vector<std::string> BoardWithBomb(int size, int x, int y) {
    std::vector<std::string> rows;
    for (int i = 0; i < size; ++i) {
        std::string row;
        // Pieces are parted by a space, with none before the first: size 3 with the bomb at (0, 1)
        // gives "o C1 o" as its first row.
        for (int j = 0; j < size; ++j) row += std::string(j ? " " : "") + (i == x && j == y ? "C1" : "o");
        rows.push_back(row);
    }
    return rows;
}

// In the wide cross the cells up to two steps away are struck together after 0.1 s, and each
// further step costs one more wait. From the corner, (6, 1) is six steps away and so has 6 - 2 = 4
// extra waits, and the end comes one wait later. The big block has no rings: its corners are
// struck at 0.1 s, when the blast also ends.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CombinedBlastTest,
    ::testing::Values(
        // Rings 1 to 3 still touch the board, 4 and 5 cost no time.
        CombinedCase{"CrossNearTheTop",
                     {"o o L1 o o o", "o o o o o o", "o o o o o o"},
                     {0, 2},
                     BombEffectType::BombLine_Row,
                     {{0, 0}, {0, 1}, {0, 3}, {0, 4}, {0, 5}, {1, 2}, {2, 2}},
                     {{{1, 2}, 0.0}, {{0, 1}, 0.0}, {{2, 2}, After(0, 1)}, {{0, 5}, After(0, 2)}},
                     After(0, 3)},
        CombinedCase{"WideCrossFromTheCentre",
                     BoardWithBomb(7, 3, 3),
                     {3, 3},
                     BombEffectType::BombCircle_Line,
                     Cross(7, 2, 4),
                     {{{2, 2}, After(0.1)}, {{1, 2}, After(0.1)}, {{3, 5}, After(0.1)}, {{0, 4}, After(0.1, 1)}},
                     After(0.1, 2)},
        CombinedCase{"WideCrossInACorner",
                     BoardWithBomb(7, 0, 0),
                     {0, 0},
                     BombEffectType::BombCircle_Line,
                     Cross(7, 0, 1),
                     {{{1, 1}, After(0.1)}, {{0, 2}, After(0.1)}, {{6, 1}, After(0.1, 4)}},
                     After(0.1, 5)},
        CombinedCase{"BigBlockFromTheCentre",
                     BoardWithBomb(9, 4, 4),
                     {4, 4},
                     BombEffectType::BombCircle_Circle,
                     Block(1, 7, 1, 7),
                     {{{1, 1}, After(0.1)}, {{7, 7}, After(0.1)}},
                     After(0.1)}),
    [](const ::testing::TestParamInfo<CombinedCase>& param) { return std::string(param.param.name); });

TEST_F(BombMixTest, ColourWithLineMakesLineBombsInEvenRowsAndRowBombsInOddOnesThenFiresThem) {
    Open({"K1 1 2 3", "2 1 3 4", "3 2 4 2", "4 3 2 3"});
    ItemBomb* colour = BombAt(0, 0);
    colour->bombEffectType = BombEffectType::BombColor_Line;
    Fire(0, 0);
    // Bolts leave at 0.1 and 0.15 s, convert 0.3 s later and mark 0.25 s after that.
    game.StepSeconds(0.75);
    ItemBomb* line = BombAt(0, 1);
    ItemBomb* row = BombAt(1, 1);
    ASSERT_NE(line, nullptr);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(line->bombType, 1);
    EXPECT_EQ(row->bombType, 2);
    EXPECT_EQ(colour->colorTriggerBombList, (std::vector<ItemBase*>{line, row}));
    EXPECT_EQ(Struck(), (Cells{{0, 0}, {0, 1}, {1, 1}})) << "nothing is fired before the scan's 0.75 s wait";
    game.StepSeconds(2.0);
    // Column 1 and row 0 share the cell (0, 1), which leaves 4 + 4 - 1 = 7 cells.
    Cells expected = Block(0, 3, 1, 1);
    for (int y = 0; y < 4; ++y) expected.insert({0, y});
    EXPECT_EQ(Struck(), expected) << "the new line sweeps row 0, the new row column 1";
}

TEST_F(BombMixTest, ColourWithCircleSendsABoltEveryTenthOfASecond) {
    Open({"K2 2 2", "1 3 4"});
    BombAt(0, 0)->bombEffectType = BombEffectType::BombColor_Circle;
    Fire(0, 0);
    const auto times = StrikeTimes(0.9);
    EXPECT_NEAR(times.at({0, 1}), After(0.1) + After(0.3) + After(0.25), kOneFrame);
    // One bolt interval of 0.1 s later than the piece before it: about 0.75 s against 0.65 s, both
    // within the 0.9 s recorded.
    EXPECT_NEAR(times.at({0, 2}), After(0.1, 1, 0.1) + After(0.3) + After(0.25), kOneFrame);
    EXPECT_EQ(BombAt(0, 2)->bombType, 3);
}

TEST_F(BombMixTest, TwoColourBombsStrikeEveryPieceOnceAfterTwoSeconds) {
    Open({"K1 2 S", "3 4 1", "S 2 3"});
    ItemBomb* bomb = BombAt(0, 0);
    bomb->bombEffectType = BombEffectType::BombColor_Color;
    SpyPiece* first = PieceAt<SpyPiece>(0, 2);
    SpyPiece* second = PieceAt<SpyPiece>(2, 0);
    Fire(0, 0);
    const auto times = StrikeTimes(2.5);
    EXPECT_EQ(times.size(), 9u);
    for (const auto& [cell, time] : times) {
        // The bomb's own cell is among the nine, but it is not held to the two seconds.
        if (cell == Cell{0, 0}) continue;
        EXPECT_NEAR(time, After(2.0), kOneFrame) << cell.first << "," << cell.second;
    }
    // The struck cells alone would not reveal a second hit on the same piece; the spies' counters
    // do.
    EXPECT_EQ(first->bombs, 1);
    EXPECT_EQ(second->bombs, 1);
    EXPECT_FALSE(bomb->IsBusy);
    EXPECT_FALSE(bomb->gameObject->ActiveSelf());
}

}  // namespace
