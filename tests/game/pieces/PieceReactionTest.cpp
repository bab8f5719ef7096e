/*
 * Hits one piece on a small board and checks what its cell holds and what the goal has counted,
 * over a table of pieces and kinds of hit. One test body serves the whole table: it builds the row
 * around the piece to suit the hit, delivers it, lets the move settle and then reads cell (1, 2).
 * A separate test follows a piece into the object pool while it is still fading, because pooled
 * pieces are handed out again.
 */
#include <gtest/gtest.h>

#include "game/frame/ManagerPool.h"
#include "support/PieceBoard.h"

namespace {

// Near carries the colour of the match beside the piece, so a coloured piece may ignore it. Blast
// and Match take a coloured balloon or box whatever its colour: 4*2 stays after Near but is gone
// after either of the others.
enum class Hit { Near, Blast, Match };

struct ReactionCase {
    const char* name;
    const char* piece;  // its level code
    // The last number is the amount asked for. It is 5 throughout the table while a case counts 1
    // at most, so no goal is met and the bonus that follows a win cannot disturb the board.
    const char* goal;
    Hit hit;
    // Read from the cell, not from the piece, so for a piece that is gone this describes whatever
    // took its place.
    ItemType after;  // the kind in its cell once the move has settled
    int value;       // and its Value; -1 for any
    int counted;     // towards the goal
};

class PieceReactionTest : public PieceBoardTest, public ::testing::WithParamInterface<ReactionCase> {};

// The piece stands at (1, 2). A near hit is the pair of colour 1 beside it, tapped; a blast the line
// bomb in its row, tapped; Match is called on it and the move resolved. New pieces are of colour 3.
TEST_P(PieceReactionTest, ReactsToItsHit) {
    const ReactionCase& c = GetParam();
    const std::string piece = c.piece;
    if (c.hit == Hit::Blast) {
        // The 3 at (1, 1) keeps the bomb and the piece apart, so only the blast along the row can
        // reach the piece.
        Open({"3 4 3 4", "L1 3 " + piece + " 4", "4 3 4 3"}, c.goal);
        Tap(1, 0);
    } else {
        // The pair fills (1, 0) and (1, 1), and the piece touches its right end. The match is of
        // colour 1, which makes 4*1 a hit of its own colour and 4*2 one of another.
        Open({"3 4 3 4", "1 1 " + piece + " 4", "4 3 4 3"}, c.goal);
        if (c.hit == Hit::Near) Tap(1, 0);
        else {
            // Nothing is tapped here, so the move has to be resolved by hand before the cell is
            // read.
            At(1, 2)->Match(true);
            Resolve();
        }
    }
    EXPECT_EQ(At(1, 2)->ItemType, c.after);
    if (c.value >= 0) {
        EXPECT_EQ(At(1, 2)->Value, c.value);
    }
    EXPECT_EQ(GoalDone(), c.counted);
    // A piece left busy would drop the hits of the next move.
    EXPECT_FALSE(At(1, 2)->IsBusy);
}

using enum ItemType;
// ItemNormal with value 3 means that the piece was removed: the cell above it holds a 3, and new
// pieces are 3 too. A lock uses up the hit that opens it, so 12*22 leaves a box with both its
// layers and counts nothing. An egg without a colour spends its first hit on taking one: 9*0
// becomes 1 beside the pair of 1s. For the gem, value is not the lock state, which is kept in
// isGemLock and turns with each refill.
INSTANTIATE_TEST_SUITE_P(
    KindsAndHits, PieceReactionTest,
    ::testing::Values(
        ReactionCase{"BalloonPopsToAMatch", "3*0", "3*0*5", Hit::Near, ItemNormal, 3, 1},
        ReactionCase{"BalloonPopsToABlast", "3*0", "3*0*5", Hit::Blast, ItemNormal, 3, 1},
        ReactionCase{"BalloonPopsToMatch", "3*0", "3*0*5", Hit::Match, ItemNormal, 3, 1},
        ReactionCase{"ColouredBalloonPopsToItsColour", "4*1", "3*0*5", Hit::Near, ItemNormal, 3, 1},
        ReactionCase{"ColouredBalloonIgnoresAnotherColour", "4*2", "3*0*5", Hit::Near, ItemBallColor, 2, 0},
        ReactionCase{"ColouredBalloonPopsToABlastOfAnyColour", "4*2", "3*0*5", Hit::Blast, ItemNormal, 3, 1},
        ReactionCase{"ColouredBalloonPopsToMatch", "4*2", "3*0*5", Hit::Match, ItemNormal, 3, 1},
        ReactionCase{"BoxLosesALayerToAMatch", "5*3", "5*0*5", Hit::Near, ItemBoxNormal, 2, 0},
        ReactionCase{"BoxLosesALayerToABlast", "5*2", "5*0*5", Hit::Blast, ItemBoxNormal, 1, 0},
        ReactionCase{"BoxLosesItsLastLayerToMatch", "5*1", "5*0*5", Hit::Match, ItemNormal, 3, 1},
        ReactionCase{"ColouredBoxOpensToItsColour", "6*1", "5*0*5", Hit::Near, ItemNormal, 3, 1},
        ReactionCase{"ColouredBoxIgnoresAnotherColour", "6*2", "5*0*5", Hit::Near, ItemBoxColor, 2, 0},
        ReactionCase{"ColouredBoxOpensToABlastAndCountsAsABox", "6*3", "5*0*5", Hit::Blast, ItemNormal, 3, 1},
        ReactionCase{"ColouredBoxOpensToMatch", "6*2", "5*0*5", Hit::Match, ItemNormal, 3, 1},
        ReactionCase{"IronBoxIgnoresAMatch", "7*0", "7*0*5", Hit::Near, ItemBoxIron, 0, 0},
        ReactionCase{"IronBoxBreaksToABlast", "7*0", "7*0*5", Hit::Blast, ItemNormal, 3, 1},
        ReactionCase{"IronBoxIgnoresMatch", "7*0", "7*0*5", Hit::Match, ItemBoxIron, 0, 0},
        ReactionCase{"CakeLosesALayerToAMatch", "8*3", "8*0*5", Hit::Near, ItemCake, 2, 0},
        ReactionCase{"CakeLosesALayerToABlast", "8*2", "8*0*5", Hit::Blast, ItemCake, 1, 0},
        ReactionCase{"CakeIsEatenWithItsLastLayer", "8*1", "8*0*5", Hit::Match, ItemNormal, 3, 1},
        ReactionCase{"UncolouredEggTakesTheMatchsColour", "9*0", "9*0*5", Hit::Near, ItemEgg, 1, 0},
        ReactionCase{"EggHatchesToItsColour", "9*1", "9*0*5", Hit::Near, ItemNormal, 3, 1},
        ReactionCase{"EggIgnoresAnotherColour", "9*2", "9*0*5", Hit::Near, ItemEgg, 2, 0},
        ReactionCase{"BlastOnAnUncolouredEggOnlyColoursIt", "9*0", "9*0*5", Hit::Blast, ItemEgg, 3, 0},
        ReactionCase{"BlastHatchesAColouredEgg", "9*2", "9*0*5", Hit::Blast, ItemNormal, 3, 1},
        ReactionCase{"MatchOnAnUncolouredEggOnlyColoursIt", "9*0", "9*0*5", Hit::Match, ItemEgg, 3, 0},
        ReactionCase{"SheepCountsAMatchAndStays", "10*0", "10*0*5", Hit::Near, ItemSheep, 0, 1},
        ReactionCase{"SheepCountsABlastAndStays", "10*0", "10*0*5", Hit::Blast, ItemSheep, 0, 1},
        ReactionCase{"SheepCountsMatchAndStays", "10*0", "10*0*5", Hit::Match, ItemSheep, 0, 1},
        ReactionCase{"CornLosesALayerToAMatch", "11*2", "11*0*5", Hit::Near, ItemCorn, 1, 0},
        ReactionCase{"CornIsHuskedWithItsLastLayer", "11*1", "11*0*5", Hit::Blast, ItemNormal, 3, 1},
        ReactionCase{"CornLosesALayerToMatch", "11*3", "11*0*5", Hit::Match, ItemCorn, 2, 0},
        ReactionCase{"LockOpensOntoItsBoxToAMatch", "12*22", "5*0*5", Hit::Near, ItemBoxNormal, 2, 0},
        ReactionCase{"LockOpensOntoItsEggToABlast", "12*100", "9*0*5", Hit::Blast, ItemEgg, 0, 0},
        ReactionCase{"LockOpensOntoItsPieceToMatch", "12*12", "1*2*5", Hit::Match, ItemNormal, 2, 0},
        ReactionCase{"MonsterIgnoresAMatch", "14*0", "14*0*5", Hit::Near, ItemMonster, 0, 0},
        ReactionCase{"MonsterIsDrivenOffByABlast", "14*0", "14*0*5", Hit::Blast, ItemNormal, 3, 1},
        ReactionCase{"MonsterIgnoresMatch", "14*0", "14*0*5", Hit::Match, ItemMonster, 0, 0},
        ReactionCase{"HoneyBoxBreaksIntoHoneyToAMatch", "21*0", "24*0*5", Hit::Near, ItemHoney, 0, 0},
        ReactionCase{"HoneyBoxBreaksIntoHoneyToABlast", "21*0", "24*0*5", Hit::Blast, ItemHoney, 0, 0},
        ReactionCase{"HoneyIsClearedByAMatch", "24*0", "24*0*5", Hit::Near, ItemNormal, 3, 1},
        ReactionCase{"HoneyIsClearedByMatch", "24*0", "24*0*5", Hit::Match, ItemNormal, 3, 1},
        ReactionCase{"ClosedFlowerOpensToAMatchAndStaysOpen", "13*1", "13*0*5", Hit::Near, ItemFlower, 2, 0},
        ReactionCase{"OpenFlowerIsCollectedByABlast", "13*2", "13*0*5", Hit::Blast, ItemNormal, 3, 1},
        ReactionCase{"ClosedFlowerOpensToMatch", "13*1", "13*0*5", Hit::Match, ItemFlower, 2, 0},
        ReactionCase{"LightDimsToAMatchAndStaysDim", "25*2", "25*0*5", Hit::Near, ItemLight, 1, 0},
        ReactionCase{"DimLightIsCollectedByABlast", "25*1", "25*0*5", Hit::Blast, ItemNormal, 3, 1},
        ReactionCase{"LightDimsToMatch", "25*2", "25*0*5", Hit::Match, ItemLight, 1, 0},
        ReactionCase{"UnlockedGemIsCollectedByAMatch", "23*1", "23*0*5", Hit::Near, ItemNormal, 3, 1},
        ReactionCase{"LockedGemIgnoresABlast", "23*2", "23*0*5", Hit::Blast, ItemGem, 2, 0},
        ReactionCase{"UnlockedGemIsCollectedByMatch", "23*1", "23*0*5", Hit::Match, ItemNormal, 3, 1}),
    [](const auto& kase) { return std::string(kase.param.name); });

}  // namespace

namespace {

// A piece fading out when the level is left is back in its pool at once; the end of its fade must not
// take it back again from wherever the pool has given it out since.
TEST_F(PieceBoardTest, APieceFadingAsTheBoardIsHandedBackStaysWithItsNextUser) {
    Open({"3 4 3", "4 3*0 4"});
    At(1, 1)->Bomb(true);
    // No time may pass between the blast and this call, or the fade could end before the board is
    // handed back.
    Controller().RecycleItemAndSlot();
    ObjectPool<ItemType>& pool = *ManagerPool::Instance()->poolItem;
    // The board held one balloon, and the pool should now give out that same object, with the end
    // of its fade still to come.
    engine::GameObject* reused = pool.GetObject(ItemType::ItemBallNormal);
    ASSERT_NE(reused, nullptr);
    reused->SetActive(true);
    game.StepSeconds(0.5);
    EXPECT_TRUE(reused->ActiveSelf());
    // A late return by the fade would show here as one idle balloon, and above as an inactive
    // object.
    EXPECT_EQ(pool.IdleCount(ItemType::ItemBallNormal), 0u);
}

}  // namespace
