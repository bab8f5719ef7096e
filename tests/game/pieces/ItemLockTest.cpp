#include "game/pieces/ItemLock.h"

#include <gtest/gtest.h>

#include "engine/services/LogCapture.h"
#include "game/board/MatchLevelMap.h"
#include "game/pieces/ItemFlower.h"
#include "support/PieceBoard.h"
#include "support/ScopedTemplate.h"

namespace {

struct CoverCase {
    const char* name;
    const char* lock;
    std::string shownUnder;
    ItemType revealed;
    int value;
};

class LockCoverTest : public PieceBoardTest, public ::testing::WithParamInterface<CoverCase> {};

// The level's only colour is 3, so a covered colour of 0 becomes 3.
TEST_P(LockCoverTest, ShowsItsPieceAndLeavesItWhenItOpens) {
    const CoverCase& c = GetParam();
    Open({"3 4 3", "4 " + std::string(c.lock) + " 4", "3 4 3"});
    auto* lock = PieceAt<ItemLock>(1, 1);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->itemSpriteRenderer->sprite, c.shownUnder);
    EXPECT_EQ(lock->lcokSpriteRenderer->sprite, "ItemLock");
    lock->Bomb(true);
    EXPECT_EQ(At(1, 1)->ItemType, c.revealed) << "at once, without waiting for the move's end";
    EXPECT_EQ(At(1, 1)->Value, c.value);
    EXPECT_FALSE(Controller().slotList(1, 1)->IsEmpty);
}

using enum ItemType;
INSTANTIATE_TEST_SUITE_P(
    Kinds, LockCoverTest,
    ::testing::Values(CoverCase{"Piece", "12*15", "ItemNormal5", ItemNormal, 5},
                      CoverCase{"PieceOfALevelColour", "12*10", "ItemNormal3", ItemNormal, 3},
                      CoverCase{"Box", "12*23", "ItemBoxNormal3", ItemBoxNormal, 3},
                      // Only the coloured kinds read 0 as a colour; a box keeps to its pictures.
                      CoverCase{"BoxOfNoLayers", "12*20", "ItemBoxNormal1", ItemBoxNormal, 1},
                      CoverCase{"ColouredBox", "12*34", "ItemBoxColor4", ItemBoxColor, 4},
                      CoverCase{"ColouredBoxOfALevelColour", "12*30", "ItemBoxColor3", ItemBoxColor, 3},
                      CoverCase{"Balloon", "12*40", "ItemBallNormal", ItemBallNormal, 0},
                      CoverCase{"ColouredBalloon", "12*56", "ItemBallColor6", ItemBallColor, 6},
                      CoverCase{"Corn", "12*62", "ItemCorn2", ItemCorn, 2},
                      CoverCase{"Monster", "12*90", "ItemMonster", ItemMonster, 0},
                      CoverCase{"EggAlwaysUncoloured", "12*104", "ItemEgg0", ItemEgg, 0},
                      CoverCase{"Flower", "12*111", "ItemFlower1", ItemFlower, 1},
                      CoverCase{"FlowerOfNoState", "12*110", "ItemFlower1", ItemFlower, 1},
                      CoverCase{"Cake", "12*123", "ItemCake3", ItemCake, 3},
                      CoverCase{"HoneyBox", "12*130", "ItemHoneyBox", ItemHoneyBox, 0}),
    [](const ::testing::TestParamInfo<CoverCase>& param) { return std::string(param.param.name); });

// A flower revealed in a move counts as hit in it: it is still as revealed after the move's refill.
TEST_F(PieceBoardTest, FlowerRevealedByALockKeepsItsStateThroughTheMove) {
    Open({"3 4 3 4", "1 1 12*112 4", "4 3 4 3"});
    Tap(1, 0);
    auto* flower = PieceAt<::ItemFlower>(1, 2);
    ASSERT_NE(flower, nullptr);
    EXPECT_EQ(flower->Value, 2) << "open as it was under the lock";
    Resolve();  // a refill pass that leaves it alone
    EXPECT_EQ(flower->Value, 1);
}

struct RefusedCase {
    const char* name;
    const char* lock;
    const char* line;
};

class LockRefusedTest : public PieceBoardTest, public ::testing::WithParamInterface<RefusedCase> {};

// A lock must cover a kind the game can make: otherwise the level is not built at all.
TEST_P(LockRefusedTest, LevelIsRefusedWithALineNamingTheCell) {
    // Every kind a lock can cover has a template in the game, so one is taken away here.
    const ScopedTemplate noIceCream("Prefab/Item/ItemIceCream1X1", nullptr);
    MatchLevelMap map;
    // The board the level would be built on; none is open.
    auto* board = engine::GameObject::Create("Board")->AddComponent<MatchController>();
    const engine::LogCapture log;
    const bool read = map.InitLevelFrom(PieceLevel({"3 " + std::string(GetParam().lock)}, "1*1*9"), "Level011") &&
                      map.InitItemAndSlot(*board, map.Document());
    EXPECT_FALSE(read);
    EXPECT_TRUE(log.Contains(GetParam().line)) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Values, LockRefusedTest,
    ::testing::Values(RefusedCase{"KindZero", "12*5", "cell 1 (row 0, column 1), piece value: lock 5 covers no"},
                      RefusedCase{"KindFourteen", "12*141", "cell 1 (row 0, column 1), piece value: lock 141"},
                      RefusedCase{"KindWithoutTemplate", "12*70", "Prefab/Item/ItemIceCream1X1 has no template"}),
    [](const ::testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

}  // namespace
