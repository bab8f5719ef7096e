#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/pieces/ItemIceCream1X1.h"
#include "game/pieces/ItemIceCream2X2.h"
#include "game/pieces/ItemJelly.h"
#include "support/PieceBoard.h"

namespace {

class IceCreamTest : public PieceBoardTest {
protected:
    int CountOf(ItemType kind) {
        int found = 0;
        for (const ItemBase* item : Controller().itemList) found += item->ItemType == kind ? 1 : 0;
        return found;
    }
    // The part number at (x, y), or 0 when no part of a big ice cream stands there.
    int PartAt(int x, int y) {
        const auto* part = PieceAt<ItemIceCream2X2>(x, y);
        return part ? part->blockIndex : 0;
    }
    // The row of the big ice cream's main part, checking the other three stand in their places.
    int BigIceCreamRow(int y) {
        for (int x = 0; x + 1 < Controller().itemList.Rows(); ++x) {
            if (PartAt(x, y) != 1) continue;
            EXPECT_EQ(PartAt(x, y + 1), 2);
            EXPECT_EQ(PartAt(x + 1, y), 3);
            EXPECT_EQ(PartAt(x + 1, y + 1), 4);
            auto* main = PieceAt<ItemIceCream2X2>(x, y);
            for (auto [px, py] : {std::pair{x, y + 1}, std::pair{x + 1, y}, std::pair{x + 1, y + 1}})
                EXPECT_EQ(PieceAt<ItemIceCream2X2>(px, py)->targetItem, main);
            return x;
        }
        return -1;
    }
};

// Set down on the bottom row by the level, it goes with the first move's refill.
TEST_F(IceCreamTest, ASmallOneOnTheBottomRowIsCollectedAfterTheFirstMove) {
    Open({"1 1 3", "4 3 19*0"}, "19*0*1");
    EXPECT_EQ(GoalKind(), TargetType::TargetItemIceCream);
    Tap(0, 0);
    EXPECT_EQ(GoalDone(), 1);
    EXPECT_EQ(CountOf(ItemType::ItemIceCream1X1), 0);
}

// Matches beside it and a blast over it leave it whole; it only comes down as the cells under it go.
TEST_F(IceCreamTest, BlastsAndMatchesAroundASmallOneDoNotRemoveIt) {
    Open({"4 19*0 4", "1 1 C2", "3 4 3", "4 3 4", "3 4 3", "4 3 4"}, "19*0*1");
    Tap(1, 0);
    EXPECT_EQ(PieceAt<ItemIceCream1X1>(0, 1), nullptr);
    ASSERT_NE(PieceAt<ItemIceCream1X1>(1, 1), nullptr) << "fell into the matched cell";
    Tap(1, 2);  // the circle blast covers it
    EXPECT_EQ(GoalDone(), 0);
    EXPECT_EQ(CountOf(ItemType::ItemIceCream1X1), 1);
}

// A column with a gap in it: the small one falls past the hole and is collected on the true bottom
// row; the gap stays a gap.
TEST_F(IceCreamTest, ASmallOneFallsPastAGapToTheBottomOfItsColumn) {
    Open({"19*0 4 3", "1 1 4", ". 3 4", "3 3 4"}, "19*0*1", "4");
    Tap(1, 0);
    ASSERT_NE(PieceAt<ItemIceCream1X1>(1, 0), nullptr);
    EXPECT_EQ(GoalDone(), 0);
    Tap(3, 0);
    EXPECT_EQ(GoalDone(), 1);
    EXPECT_EQ(CountOf(ItemType::ItemIceCream1X1), 0);
    EXPECT_EQ(At(2, 0)->ItemType, ItemType::ItemNull);
}

struct FallCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::pair<int, int>> taps;
    int rowAfter;   // of the main part; -1 once collected
    int collected;  // towards the goal
};

class BigIceCreamFallTest : public IceCreamTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(BigIceCreamFallTest, DropsAsOneBlockIntoRowsClearedUnderBothColumns) {
    Open(GetParam().rows, "20*0*1", "3,4");
    for (const auto& [x, y] : GetParam().taps) Tap(x, y);
    EXPECT_EQ(BigIceCreamRow(0), GetParam().rowAfter);
    EXPECT_EQ(GoalDone(), GetParam().collected);
    if (GetParam().rowAfter < 0) {
        EXPECT_EQ(CountOf(ItemType::ItemIceCream2X2), 0);
    }
    for (int y = 0; y < Controller().slotList.Columns(); ++y) {
        for (int x = 0; x < Controller().slotList.Rows(); ++x) {
            if (Controller().slotList(x, y)->SlotType == SlotType::SlotNull) {
                EXPECT_EQ(At(x, y)->ItemType, ItemType::ItemNull) << "a piece came into the gap at " << x << "," << y;
            }
        }
    }
}

const FallCase kFalls[] = {
    // Rows cleared under one column only hold it where it is.
    {"OneColumnOnly", {"20*10 20*20 3", "20*30 20*40 4", "1 4 3", "1 4 4", "1 4 3"}, {{2, 0}}, 0, 0},
    // The other column follows on the next move: it drops all three rows at once onto the bottom
    // row and goes.
    {"ThreeRowsToTheBottom", {"20*10 20*20 3", "20*30 20*40 4", "1 4 3", "1 4 4", "1 4 3"}, {{2, 0}, {2, 1}}, -1, 1},
    // A gap under it stops it like the board's edge: it drops one row and waits there, over the hole.
    {"StopsAboveAGap", {"20*10 20*20 3", "20*30 20*40 4", "1 1 3", ". . 4", "3 4 3"}, {{2, 0}}, 1, 0},
    // A gap under its right column only also stops it.
    {"StopsAboveAGapUnderOneColumn", {"20*10 20*20 3", "20*30 20*40 4", "1 1 3", "1 . 4", "1 4 3"}, {{2, 0}}, 1, 0},
    // The bottom row is its left column's: a deeper right column does not keep it on the board.
    {"LeftColumnDecidesTheBottom", {"20*10 20*20 3", "20*30 20*40 4", "1 1 3", ". 3 4"}, {{2, 0}}, -1, 1},
};

INSTANTIATE_TEST_SUITE_P(Falls, BigIceCreamFallTest, ::testing::ValuesIn(kFalls),
                         [](const ::testing::TestParamInfo<FallCase>& fall) { return std::string(fall.param.name); });

// Three rows open under both columns: the block drops all three in 0.15 x sqrt(3) s, the fall speed
// of every piece, and stays busy until it lands.
TEST_F(IceCreamTest, ABigOneFallsThreeRowsInTheTimeOfAPiece) {
    Open({"20*10 20*20 3", "20*30 20*40 4", "1 4 3", "1 4 4", "1 4 3"}, "20*0*1", "3,4");
    Tap(2, 0);
    auto* main = PieceAt<ItemIceCream2X2>(0, 0);
    ASSERT_NE(main, nullptr);
    game.TapCell(2, 1);
    ASSERT_TRUE(game.RunUntil([&] { return At(3, 0) == main; })) << "the block never dropped";
    double falling = 0.0;
    while (main->IsBusy && falling < 1.0) {
        game.Step(1);
        falling += GameHarness::kFrame;
    }
    EXPECT_NEAR(falling, 0.15 * std::sqrt(3.0), 1.5 * GameHarness::kFrame);
    EXPECT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(GoalDone(), 1);
}

// A small ice cream under a big one: the small one goes down and is collected, the cells it leaves
// stay empty under the block until the block itself follows it down.
TEST_F(IceCreamTest, UnderABigOneASmallOneComesDownFirstAndTheBlockFollows) {
    Open({"20*10 20*20 3", "20*30 20*40 4", "19*0 1 3", "1 1 4"}, "19*0*2", "3,4");
    Tap(3, 0);
    EXPECT_EQ(GoalDone(), 2) << "the small one reached the bottom, and the block dropped behind it";
    EXPECT_EQ(CountOf(ItemType::ItemIceCream1X1), 0);
    EXPECT_EQ(CountOf(ItemType::ItemIceCream2X2), 0);
}

struct UnderBearCase {
    const char* name;
    std::vector<std::string> rows;
    std::pair<int, int> tap;
};

class IceCreamUnderABearTest : public IceCreamTest, public ::testing::WithParamInterface<UnderBearCase> {};

// A bear never falls: the ice cream under it comes down and goes all the same, and the cells it
// leaves stay empty under the bear.
TEST_P(IceCreamUnderABearTest, ReachesTheBottomAndLeavesItsCellsEmpty) {
    // A second goal keeps the level going, so no closing blast reaches the bear.
    Open(GetParam().rows, "19*0*1,1*3*99", "3,4");
    Tap(GetParam().tap.first, GetParam().tap.second);
    EXPECT_EQ(GoalDone(), 1);
    EXPECT_EQ(CountOf(ItemType::ItemIceCream1X1) + CountOf(ItemType::ItemIceCream2X2), 0);
    EXPECT_EQ(At(0, 0)->ItemType, ItemType::ItemBear);
    EXPECT_EQ(At(1, 1)->ItemType, ItemType::ItemBear);
    for (int x = 2; x < Controller().itemList.Rows(); ++x)
        EXPECT_EQ(At(x, 0)->ItemType, ItemType::ItemNull) << "row " << x << " under the bear";
}

const UnderBearCase kUnderBear[] = {
    {"Small", {"16*13 16*23 3", "16*33 16*43 4", "19*0 4 3", "1 1 4"}, {3, 0}},
    {"Big", {"16*13 16*23 3", "16*33 16*43 4", "20*10 20*20 3", "20*30 20*40 4", "1 1 3"}, {4, 0}},
};

INSTANTIATE_TEST_SUITE_P(IceCreams, IceCreamUnderABearTest, ::testing::ValuesIn(kUnderBear),
                         [](const ::testing::TestParamInfo<UnderBearCase>& kind) {
                             return std::string(kind.param.name);
                         });

// The block is in its new cells from the moment it starts to drop, so a jelly acting later in the
// same round cannot grow onto a cell it is falling into.
TEST_F(IceCreamTest, AJellyCannotGrowOntoTheCellsTheBlockIsDroppingInto) {
    // The line bomb clears row 2 under the block without touching the jelly, whose only other
    // neighbours are iron boxes.
    Open({"20*10 20*20 3 4", "20*30 20*40 4 3", "L1 1 3 4", "7*0 15*0 7*0 3", "3 7*0 4 3"}, "15*0*9", "3,4");
    Tap(2, 0);
    EXPECT_EQ(BigIceCreamRow(0), 1);
    EXPECT_EQ(CountOf(ItemType::ItemJelly), 1);
    EXPECT_EQ(Controller().rules->Goals().at(0).target, 9) << "no jelly grew";
}

// The rows the block leaves wait for the refill; a jelly beside them must not grow there, where the
// refill would bury it.
TEST_F(IceCreamTest, AJellyDoesNotGrowIntoTheRowsTheBlockLeaves) {
    Open({"20*10 20*20 15*0 7*0", "20*30 20*40 7*0 3", "1 1 3 4", "3 4 4 3"}, "15*0*9", "3,4");
    Tap(2, 0);
    EXPECT_EQ(BigIceCreamRow(0), 1);
    EXPECT_EQ(CountOf(ItemType::ItemJelly), 1);
    EXPECT_EQ(Controller().rules->Goals().at(0).target, 9);
    EXPECT_EQ(At(0, 1)->ItemType, ItemType::ItemNormal) << "the left row is refilled with new pieces";
}

}  // namespace
