#include <gtest/gtest.h>

#include <string>

#include "game/pieces/ItemGem.h"
#include "game/types/ItemType.h"
#include "support/PieceBoard.h"

namespace {

// What a piece that changes between moves shows: its Value, and for a gem 2 locked, 1 unlocked.
int State(const ItemBase* item) {
    if (const auto* gem = dynamic_cast<const ItemGem*>(item)) return gem->isGemLock ? 2 : 1;
    return item->Value;
}

struct PassCase {
    const char* name;
    const char* piece;
    std::vector<int> states;  // at the opening, then after each of two refill passes
    std::vector<std::string> pictures;
};

class RefillActionTest : public PieceBoardTest, public ::testing::WithParamInterface<PassCase> {};

// The board's opening runs no end-of-refill action; each refill pass runs them once.
TEST_P(RefillActionTest, ActsOncePerRefillPassAndNotAtTheOpening) {
    const PassCase& c = GetParam();
    Open({"3 4 3", "4 " + std::string(c.piece) + " 4", "3 4 3"});
    ItemBase* piece = At(1, 1);
    std::vector<int> states{State(piece)};
    std::vector<std::string> pictures{PictureAt(1, 1)};
    for (int pass = 0; pass < 2; ++pass) {
        Resolve();
        ASSERT_EQ(At(1, 1), piece);
        states.push_back(State(piece));
        pictures.push_back(PictureAt(1, 1));
    }
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(pictures, c.pictures);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RefillActionTest,
    ::testing::Values(
        PassCase{"OpenFlowerCloses", "13*2", {2, 1, 1}, {"ItemFlower2", "ItemFlower1", "ItemFlower1"}},
        PassCase{"DimLightLightsUp", "25*1", {1, 2, 2}, {"ItemLight1", "ItemLight2", "ItemLight2"}},
        PassCase{"LockedGemTurns", "23*2", {2, 1, 2}, {"ItemGemLocked", "ItemGemUnlocked", "ItemGemLocked"}},
        PassCase{"UnlockedGemTurns", "23*1", {1, 2, 1}, {"ItemGemUnlocked", "ItemGemLocked", "ItemGemUnlocked"}}),
    [](const ::testing::TestParamInfo<PassCase>& param) { return std::string(param.param.name); });

// A hit in the move keeps a flower open and a light dim through that move's refill.
TEST_F(PieceBoardTest, AHitInTheMoveKeepsFlowerAndLightAsHit) {
    Open({"3 4 3", "4 13*1 25*2", "3 4 3"});
    At(1, 1)->Bomb(true);
    At(1, 2)->Bomb(true);
    Resolve();
    EXPECT_EQ(At(1, 1)->Value, 2) << "the flower stays open";
    EXPECT_EQ(At(1, 2)->Value, 1) << "the light stays dim";
}

// A gem that starts locked survives every blast of the first move and is collected in the second.
TEST_F(PieceBoardTest, LockedGemIsCollectedOnlyOnceUnlocked) {
    Open({"3 4 3 4", "1 1 23*2 4", "4 3 4 3"}, "23*0*1");
    ItemBase* gem = At(1, 2);
    gem->Bomb(true);
    Tap(1, 0);
    EXPECT_EQ(At(1, 2), gem);
    EXPECT_EQ(GoalDone(), 0);
    At(1, 1)->Bomb(true);
    gem->Trigger(1, true);
    EXPECT_TRUE(Controller().slotList(1, 2)->IsEmpty);
    EXPECT_EQ(GoalDone(), 1);
}

struct FallCase {
    const char* piece;
    bool falls;
};

class PieceFallTest : public PieceBoardTest, public ::testing::WithParamInterface<FallCase> {};

// The pair at the bottom left is tapped; the piece two rows above it is not hit, and falls one row
// only if its kind falls.
TEST_P(PieceFallTest, FallsOnlyIfItsKindFalls) {
    Open({std::string(GetParam().piece) + " 4 3", "3 4 3", "1 1 4"});
    ItemBase* piece = At(0, 0);
    const ItemType kind = piece->ItemType;
    Tap(2, 0);
    EXPECT_EQ(At(GetParam().falls ? 1 : 0, 0), piece);
    EXPECT_EQ(piece->ItemType, kind) << "untouched";
}

INSTANTIATE_TEST_SUITE_P(Kinds, PieceFallTest,
                         ::testing::Values(FallCase{"3*0", true}, FallCase{"4*1", true}, FallCase{"5*2", false},
                                           FallCase{"6*1", false}, FallCase{"7*0", true}, FallCase{"8*2", true},
                                           FallCase{"9*0", true}, FallCase{"10*0", false}, FallCase{"11*2", true},
                                           FallCase{"12*15", false}, FallCase{"13*1", true}, FallCase{"14*0", true},
                                           FallCase{"21*0", false}, FallCase{"23*2", true}, FallCase{"24*0", false},
                                           FallCase{"25*2", false}),
                         [](const ::testing::TestParamInfo<FallCase>& param) {
                             const std::string piece = param.param.piece;
                             const std::size_t star = piece.find('*');
                             const auto kind = EnumFromInt<ItemType>(std::stoi(piece.substr(0, star)));
                             return std::string(kind ? EnumName(*kind) : "Unknown") + "Value" + piece.substr(star + 1);
                         });

}  // namespace
