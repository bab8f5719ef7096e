#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/board/SlotBubble.h"
#include "game/pieces/ItemFish.h"
#include "support/PieceBoard.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

class FishTest : public PieceBoardTest {
protected:
    Cells IntactBubbles() {
        Cells found;
        const BoardGrid<SlotBase*>& slots = Controller().slotList;
        for (int x = 0; x < slots.Rows(); ++x)
            for (int y = 0; y < slots.Columns(); ++y)
                if (const auto* bubble = dynamic_cast<const SlotBubble*>(slots(x, y));
                    bubble && !bubble->isBubbleBroken)
                    found.emplace_back(x, y);
        return found;
    }
    static Cells Of(const std::vector<SlotBase*>& slots) {
        Cells cells;
        for (const SlotBase* slot : slots) cells.emplace_back(slot->X, slot->Y);
        return cells;
    }
};

struct LineCase {
    int direction;
    Cells targets;  // in the order they are listed
};

class FishLineTest : public FishTest, public ::testing::WithParamInterface<LineCase> {};

// The fish sits in the middle; each of its four lines holds an intact bubble or a gap it must pass over.
TEST_P(FishLineTest, ShootsOnceOntoAPlainCellOfItsLine) {
    const std::string fish = "22*" + std::to_string(GetParam().direction);
    Open({"1 1 3 4 3", "3 4 2*0-1*5 3 4", "4 3 " + fish + " 2*0-1*4 3", "3 4 . 3 4", "4 3 4 4 3"}, "1*1*99", "5");
    auto* piece = PieceAt<ItemFish>(2, 2);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(Of(piece->Targets()), GetParam().targets);
    const Cells before = IntactBubbles();

    Tap(0, 0);
    Cells shot;
    for (const auto& cell : IntactBubbles())
        if (std::find(before.begin(), before.end(), cell) == before.end()) shot.push_back(cell);
    ASSERT_EQ(shot.size(), 1u) << "one bubble for the move's one refill pass";
    EXPECT_NE(std::find(GetParam().targets.begin(), GetParam().targets.end(), shot[0]), GetParam().targets.end());
    EXPECT_EQ(PieceAt<ItemFish>(2, 2), piece) << "the fish never falls";
}

const LineCase kLines[] = {{0, {{2, 4}}}, {1, {{2, 0}, {2, 1}}}, {2, {{4, 2}}}, {3, {{0, 2}}}};

std::string DirectionName(const ::testing::TestParamInfo<LineCase>& info) {
    static const char* const names[] = {"Right", "Left", "Down", "Up"};
    return names[info.param.direction];
}

INSTANTIATE_TEST_SUITE_P(Directions, FishLineTest, ::testing::ValuesIn(kLines), DirectionName);

// Its only cell becomes a bubble on the first move; from then on its line holds no cell to shoot at.
TEST_F(FishTest, ALineOfIntactBubblesIsNotShotAt) {
    Open({"1 1 3 4", "4 3 22*0 4"}, "1*1*99", "5");
    Tap(0, 0);
    EXPECT_EQ(IntactBubbles(), (Cells{{1, 3}}));
    EXPECT_TRUE(PieceAt<ItemFish>(1, 2)->Targets().empty());
    Tap(0, 0);
    EXPECT_EQ(IntactBubbles(), (Cells{{1, 3}}));
}

TEST_F(FishTest, LookingOffTheBoardItShootsNothing) {
    Open({"1 1 22*3 22*0", "4 3 4 3"}, "1*1*99", "5");
    Tap(0, 0);
    EXPECT_TRUE(IntactBubbles().empty());
}

// Clearing the pieces of two bubble cells breaks both; the fish mends one of them with a new bubble.
TEST_F(FishTest, ABrokenBubbleIsShotAtAgain) {
    Open({"22*0 2*0-1*1 2*0-1*1", "3 4 3"}, "1*1*99", "5");
    Tap(0, 1);
    EXPECT_EQ(IntactBubbles().size(), 1u);
}

TEST_F(FishTest, ABlastLeavesItInPlace) {
    Open({"3 4 3", "4 C1 22*1", "3 4 3"}, "1*1*99", "5");
    ItemFish* fish = PieceAt<ItemFish>(1, 2);
    Tap(1, 1);
    EXPECT_EQ(PieceAt<ItemFish>(1, 2), fish);
    EXPECT_EQ(fish->Value, 1);
}

}  // namespace
