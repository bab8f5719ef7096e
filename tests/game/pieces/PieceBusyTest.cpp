#include <gtest/gtest.h>

#include "support/PieceBoard.h"

namespace {

struct DoubleHitCase {
    const char* name;
    const char* piece;
    const char* goal;
    double secondHitAfter;
    ItemType after;
    int value;
    int counted;
};

class PieceDoubleHitTest : public PieceBoardTest, public ::testing::WithParamInterface<DoubleHitCase> {};

// Two blasts on the piece at (1, 1) within one move, the second `secondHitAfter` seconds later.
TEST_P(PieceDoubleHitTest, TakesOneHitWhileBusyAndNoneOnceRemoved) {
    const DoubleHitCase& c = GetParam();
    Open({"3 4 3", "4 " + std::string(c.piece) + " 4", "3 4 3"}, c.goal);
    At(1, 1)->Bomb(true);
    game.StepSeconds(c.secondHitAfter);
    At(1, 1)->Bomb(true);
    Resolve();
    EXPECT_EQ(At(1, 1)->ItemType, c.after);
    if (c.value >= 0) {
        EXPECT_EQ(At(1, 1)->Value, c.value);
    }
    EXPECT_EQ(GoalDone(), c.counted);
}

using enum ItemType;
INSTANTIATE_TEST_SUITE_P(
    Kinds, PieceDoubleHitTest,
    ::testing::Values(
        // Busy for 0.5 s after a layer goes: a second blast within it is dropped.
        DoubleHitCase{"BoxLosesOneLayerWithinItsBusyTime", "5*3", "5*0*5", 0.3, ItemBoxNormal, 2, 0},
        DoubleHitCase{"BoxLosesTwoLayersAfterItsBusyTime", "5*3", "5*0*5", 0.6, ItemBoxNormal, 1, 0},
        DoubleHitCase{"SheepCountsOnceWithinItsBusyTime", "10*0", "10*0*5", 0.3, ItemSheep, 0, 1},
        DoubleHitCase{"SheepCountsTwiceAfterItsBusyTime", "10*0", "10*0*5", 0.6, ItemSheep, 0, 2},
        DoubleHitCase{"FlowerOpensAndIsCollectedInOneMove", "13*1", "13*0*5", 0.6, ItemNormal, 3, 1},
        // Removed pieces wait in their cells for the refill, busy for only 0.1 s.
        DoubleHitCase{"EatenCakeCountsOnce", "8*1", "8*0*5", 0.2, ItemNormal, 3, 1},
        DoubleHitCase{"HatchedEggCountsOnce", "9*3", "9*0*5", 0.2, ItemNormal, 3, 1},
        DoubleHitCase{"BrokenBoxCountsOnce", "5*1", "5*0*5", 0.3, ItemNormal, 3, 1},
        DoubleHitCase{"PoppedBalloonCountsOnce", "3*0", "3*0*5", 0.5, ItemNormal, 3, 1},
        DoubleHitCase{"CollectedLightCountsOnce", "25*1", "25*0*5", 0.3, ItemNormal, 3, 1}),
    [](const ::testing::TestParamInfo<DoubleHitCase>& param) { return std::string(param.param.name); });

struct RefusalCase {
    const char* name;
    const char* piece;
};

class WrongColourTest : public PieceBoardTest, public ::testing::WithParamInterface<RefusalCase> {};

// A hit of colour 1 on a piece of colour 2 leaves it as it was and not busy, so a hit of its own
// colour straight after still takes it.
TEST_P(WrongColourTest, LeavesThePieceUntouchedAndFree) {
    Open({"3 4 3", "4 " + std::string(GetParam().piece) + " 4", "3 4 3"});
    ItemBase* piece = At(1, 1);
    const std::string picture = PictureAt(1, 1);
    piece->Trigger(1, true);
    EXPECT_FALSE(piece->IsBusy);
    EXPECT_EQ(piece->Value, 2);
    EXPECT_EQ(PictureAt(1, 1), picture);
    piece->Trigger(2, true);
    EXPECT_TRUE(piece->IsBusy);
    EXPECT_TRUE(Controller().slotList(1, 1)->IsEmpty) << "its own colour takes it";
}

INSTANTIATE_TEST_SUITE_P(Kinds, WrongColourTest,
                         ::testing::Values(RefusalCase{"ColouredBalloon", "4*2"}, RefusalCase{"ColouredBox", "6*2"},
                                           RefusalCase{"ColouredEgg", "9*2"}),
                         [](const ::testing::TestParamInfo<RefusalCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace

namespace {

struct LayerCase {
    const char* name;
    const char* piece;
    const char* goal;
    std::vector<std::string> pictures;  // at the start, then after each hit that leaves it standing
};

class LayerPictureTest : public PieceBoardTest, public ::testing::WithParamInterface<LayerCase> {};

// Hits in separate moves: each layer that goes shows the picture of the layers left.
TEST_P(LayerPictureTest, ShowsThePictureOfTheLayersLeftAndCountsOnceWhenGone) {
    const LayerCase& c = GetParam();
    Open({"3 4 3", "4 " + std::string(c.piece) + " 4", "3 4 3"}, c.goal);
    const ItemType kind = At(1, 1)->ItemType;
    std::vector<std::string> pictures{PictureAt(1, 1)};
    int hits = 0;
    while (At(1, 1)->ItemType == kind && hits < 5) {
        At(1, 1)->Bomb(true);
        ++hits;
        if (At(1, 1)->ItemType == kind && !Controller().slotList(1, 1)->IsEmpty) pictures.push_back(PictureAt(1, 1));
        Resolve();
    }
    EXPECT_EQ(pictures, c.pictures);
    EXPECT_EQ(hits, static_cast<int>(c.pictures.size()));
    EXPECT_EQ(GoalDone(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LayerPictureTest,
    ::testing::Values(LayerCase{"BoxOfThree", "5*3", "5*0*9", {"ItemBoxNormal3", "ItemBoxNormal2", "ItemBoxNormal1"}},
                      LayerCase{
                          "BoxOfFiveShowsThreeAtMost",
                          "5*5",
                          "5*0*9",
                          {"ItemBoxNormal3", "ItemBoxNormal3", "ItemBoxNormal3", "ItemBoxNormal2", "ItemBoxNormal1"}},
                      LayerCase{"Cake", "8*3", "8*0*9", {"ItemCake3", "ItemCake2", "ItemCake1"}},
                      LayerCase{"Corn", "11*2", "11*0*9", {"ItemCorn2", "ItemCorn1"}}),
    [](const ::testing::TestParamInfo<LayerCase>& param) { return std::string(param.param.name); });

}  // namespace
