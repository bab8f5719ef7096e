/*
 * Sets bombs off on small boards and checks which cells are struck, when, and how the bomb ends
 * up. A test opens a board from text rows, where L, R, C and K with a digit are bomb kinds with
 * their colour, then calls Fire and lets StrikeTimes step the game and gather the time of each
 * struck cell. L sweeps along its text row, R along its column, C takes the block around it and K
 * the plain pieces of its colour. Cells are written row first, then column, and a bomb's own cell
 * counts as struck.
 */
#include "game/bombs/ItemBomb.h"

#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "game/board/ItemNormal.h"
#include "game/board/SlotBase.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/ManagerPool.h"
#include "support/BombBoard.h"

namespace {

using ItemBombTest = BombBoardTest;

// One board and the outcome expected of its bomb. The struck cells leave out the bomb's own, which
// the test adds itself, and cells in times must be among those struck, because times.at throws for
// a missing one.
struct LineCase {
    const char* name;
    std::vector<std::string> board;
    Cell bomb;
    Cells struck;
    // Seconds after the start at which each distance d = 1, 2, ... is struck.
    std::vector<std::pair<Cell, double>> times;
    // The end comes one step after the last strike: four cells on the longer side are struck at
    // 0.3, 0.375, 0.45 and 0.525 s, and the blast is over at 0.3 + 4 x 0.075 = 0.6 s.
    double done;
};

class LineBlastTest : public BombBoardTest, public ::testing::WithParamInterface<LineCase> {};

// Lines run out both ways one cell per 0.075 s from 0.3 s; steps past both ends cost no time.
TEST_P(LineBlastTest, StrikesItsLineOutwardsAndEndsWhenTheLongerSideIsSwept) {
    const LineCase& c = GetParam();
    Open(c.board);
    ItemBomb* bomb = BombAt(c.bomb.first, c.bomb.second);
    Fire(c.bomb.first, c.bomb.second);
    const auto times = StrikeTimes(1.0);
    Cells struck;
    for (const auto& [cell, time] : times) struck.insert(cell);
    Cells expected = c.struck;
    expected.insert(c.bomb);
    EXPECT_EQ(struck, expected);
    for (const auto& [cell, time] : c.times)
        EXPECT_NEAR(times.at(cell), time, kOneFrame) << cell.first << "," << cell.second;
    EXPECT_FALSE(bomb->IsBusy);
    EXPECT_FALSE(bomb->gameObject->ActiveSelf()) << "the bomb is back in its pool";
    EXPECT_TRUE(Controller().slotList(c.bomb.first, c.bomb.second)->IsEmpty);
}

// The blast has ended at `done`: measured on a second run of the same board.
TEST_P(LineBlastTest, EndsAfterItsLastStepOnTheBoard) {
    const LineCase& c = GetParam();
    Open(c.board);
    ItemBomb* bomb = BombAt(c.bomb.first, c.bomb.second);
    Fire(c.bomb.first, c.bomb.second);
    // SecondsUntilDone steps the game itself, so it has to start right after Fire; a StrikeTimes
    // call before it would use up the time being measured.
    EXPECT_NEAR(SecondsUntilDone(bomb), c.done, kOneFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LineBlastTest,
    ::testing::Values(
        LineCase{"LineInFirstColumn",
                 {"1 2 3 4 1", "L1 2 3 4 1", "1 2 3 4 1"},
                 {1, 0},
                 {{1, 1}, {1, 2}, {1, 3}, {1, 4}},
                 {{{1, 1}, After(0.3)}, {{1, 2}, After(0.3, 1)}, {{1, 3}, After(0.3, 2)}, {{1, 4}, After(0.3, 3)}},
                 After(0.3, 4)},
        LineCase{"LineInTheMiddle",
                 {"1 2 3 4 1", "1 2 L3 4 1", "1 2 3 4 1"},
                 {1, 2},
                 {{1, 0}, {1, 1}, {1, 3}, {1, 4}},
                 {{{1, 1}, After(0.3)}, {{1, 3}, After(0.3)}, {{1, 0}, After(0.3, 1)}, {{1, 4}, After(0.3, 1)}},
                 After(0.3, 2)},
        LineCase{"RowInLastRow",
                 {"1 2 3", "2 3 4", "3 4 1", "4 1 2", "1 2 R3"},
                 {4, 2},
                 {{3, 2}, {2, 2}, {1, 2}, {0, 2}},
                 {{{3, 2}, After(0.3)}, {{2, 2}, After(0.3, 1)}, {{1, 2}, After(0.3, 2)}, {{0, 2}, After(0.3, 3)}},
                 After(0.3, 4)},
        LineCase{"RowStrikesGapsAndBombsAlike",
                 {"1 2 3", ". 3 .", "3 R4 1", "_ 1 2", "1 2 3"},
                 {2, 1},
                 {{0, 1}, {1, 1}, {3, 1}, {4, 1}},
                 {{{1, 1}, After(0.3)}, {{3, 1}, After(0.3)}, {{0, 1}, After(0.3, 1)}, {{4, 1}, After(0.3, 1)}},
                 After(0.3, 2)}),
    [](const ::testing::TestParamInfo<LineCase>& param) { return std::string(param.param.name); });

// The block reaches one cell each way and is cut off at the board's edges, so from (0, 0) it
// leaves (0, 1), (1, 0) and (1, 1). They are struck together at 0.3 + 0.1 = 0.4 s; the fourth
// entry is the bomb itself.
TEST_F(ItemBombTest, CircleInACornerStrikesTheThreeCellsOfItsBlockOnTheBoardAtOnce) {
    Open({"C1 2 3", "2 3 4", "3 4 1"});
    ItemBomb* bomb = BombAt(0, 0);
    Fire(0, 0);
    const auto times = StrikeTimes(0.6);
    EXPECT_EQ(times.size(), 4u);
    for (const Cell& cell : {Cell{0, 1}, Cell{1, 0}, Cell{1, 1}})
        EXPECT_NEAR(times.at(cell), After(0.3, 1, 0.1), kOneFrame);
    EXPECT_FALSE(bomb->IsBusy);
    EXPECT_FALSE(bomb->gameObject->ActiveSelf());
}

TEST_F(ItemBombTest, ABlastSetsOffTheBombsItReachesWhichSkipWhatIsStruckAlready) {
    // The line reaches the row bomb at 0.375 s; that one squashes 0.3 s and then sweeps its column.
    Open({"1 2 3 4", "L1 2 R3 4", "1 2 3 4", "2 3 4 1"});
    ItemBomb* row = BombAt(1, 2);
    Fire(1, 0);
    const auto times = StrikeTimes(1.5);
    // The line strikes (1, 1) at 0.3 s and the row bomb one step later. That bomb's own clock
    // starts there, so (0, 2) and (2, 2) follow at 0.675 s and (3, 2) at 0.75 s.
    const double reached = After(0.3, 1);
    EXPECT_NEAR(times.at({1, 2}), reached, kOneFrame);
    EXPECT_NEAR(times.at({0, 2}), reached + After(0.3), kOneFrame);
    EXPECT_NEAR(times.at({2, 2}), reached + After(0.3), kOneFrame);
    EXPECT_NEAR(times.at({3, 2}), reached + After(0.3, 1), kOneFrame);
    EXPECT_FALSE(row->IsBusy);
    // A repeated cell collapses in the set made from Struck() but still lengthens bombList, so
    // equal sizes rule out a second strike on a cell.
    const std::vector<ItemBase*>& struck = Controller().bombList;
    EXPECT_EQ(Cells(Struck()).size(), struck.size()) << "every piece is struck once";
}

TEST_F(ItemBombTest, CrossingBlastsStrikeTheSharedPieceOnce) {
    // Both blasts reach the spy in the same frame, at 0.375 s.
    Open({"1 2 3 4", "L1 2 S 4", "1 2 3 4", "1 2 R3 4"});
    // The spy is two steps from either bomb, to the right of (1, 0) and above (3, 2), which is why
    // both sweeps arrive in the same frame.
    SpyPiece* spy = PieceAt<SpyPiece>(1, 2);
    Fire(1, 0);
    Fire(3, 2);
    game.StepSeconds(1.5);
    EXPECT_EQ(spy->bombs, 1);
}

struct ColourCase {
    int colour;
    const char* animation;
    EffectType burst;
};

class ColourBlastLookTest : public BombBoardTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourBlastLookTest, PlaysTheAnimationAndBurstOfItsColour) {
    const ColourCase& c = GetParam();
    Open({"K" + std::to_string(c.colour) + " 5 6"}, "1,2,3,4,5,6");
    Fire(0, 0);
    game.Step(1);
    ObjectPool<EffectType>& pool = *ManagerPool::Instance()->poolEffect;
    engine::GameObject* disco = engine::GameObject::Find("/ManagerPool");
    ASSERT_NE(disco, nullptr);
    engine::SkeletonAnimation* skeleton = nullptr;
    // The search covers the whole pool object, so the disco effect is picked out by one of its
    // clips. The name animation6 serves for colours 1 and 4 too, since the same skeleton carries
    // their clips.
    for (auto* animation : disco->GetComponentsInChildren<engine::SkeletonAnimation>(false))
        if (animation->HasClip("animation6")) skeleton = animation;
    ASSERT_NE(skeleton, nullptr) << "the disco effect shows";
    EXPECT_EQ(skeleton->CurrentAnimation(0), c.animation);
    game.StepSeconds(0.6);
    // No idle copy can mean that the burst is out or that none was made yet. The count of 1
    // further down settles it, since a burst has to be made and handed back to get there.
    EXPECT_EQ(pool.IdleCount(c.burst), 0u) << "the burst is out";
    game.StepSeconds(1.1);
    EXPECT_EQ(pool.IdleCount(c.burst), 1u) << "and back after its second";
}

INSTANTIATE_TEST_SUITE_P(Colours, ColourBlastLookTest,
                         ::testing::Values(ColourCase{1, "animation", EffectType::DesDisco1},
                                           ColourCase{4, "animation4", EffectType::DesDisco4},
                                           ColourCase{6, "animation6", EffectType::DesDisco6}),
                         [](const ::testing::TestParamInfo<ColourCase>& param) {
                             return "Colour" + std::to_string(param.param.colour);
                         });

TEST_F(ItemBombTest, ColourBlastBoltsEveryPlainPieceOfItsColourInRowOrderAndClearsThemTogether) {
    // Colour 1: plain pieces at (0,1), (1,0), (2,2); the line bomb of colour 1 is no plain piece.
    Open({"K1 1 2", "1 3 L1", "2 3 1"});
    ItemBomb* bomb = BombAt(0, 0);
    ItemBase* first = At(0, 1);
    ItemBase* last = At(2, 2);
    Fire(0, 0);
    const auto times = StrikeTimes(1.0);
    // Bolts leave at 0.1, 0.15 and 0.2 s and mark their pieces 0.3 s later.
    EXPECT_NEAR(times.at({0, 1}), After(0.1) + After(0.3), kOneFrame);
    EXPECT_NEAR(times.at({1, 0}), After(0.1, 1, 0.05) + After(0.3), kOneFrame);
    EXPECT_NEAR(times.at({2, 2}), After(0.1, 2, 0.05) + After(0.3), kOneFrame);
    EXPECT_FALSE(times.contains({1, 2})) << "bombs of the colour are not marked";
    EXPECT_EQ(times.size(), 4u);
    // After the scan and 0.5 s more, at 0.75 s, the marked pieces are cleared as a match.
    EXPECT_FALSE(first->gameObject->ActiveSelf());
    EXPECT_FALSE(last->gameObject->ActiveSelf());
    EXPECT_EQ(bomb->colorTriggerBombList, (std::vector<ItemBase*>{first, At(1, 0), last}));
    EXPECT_FALSE(bomb->IsBusy);
    // This line bomb lies right above (2, 2), so clearing that piece as a match must not set it
    // off either.
    EXPECT_EQ(BombAt(1, 2)->gameObject->ActiveSelf(), true);
}

TEST_F(ItemBombTest, ColourBlastMarkingClearsAsAMatchSoNeighboursAreHit) {
    Open({"K2 2 S", "3 4 1"});
    // The spy sits beside the plain 2 at (0, 1), not beside the bomb. Its triggers count hits from
    // a neighbouring match and its bombs count blast strikes, so 1 and 0 tell the two ways of
    // clearing apart.
    SpyPiece* spy = PieceAt<SpyPiece>(0, 2);
    Fire(0, 0);
    game.StepSeconds(1.2);
    EXPECT_EQ(spy->triggers, 1) << "the matched piece hits its neighbour";
    EXPECT_EQ(spy->bombs, 0);
}

TEST_F(ItemBombTest, ColourBlastWithoutPiecesOfItsColourShowsItselfAndEndsAfterSixTenths) {
    Open({"K4 1 2", "3 1 2"});
    ItemBomb* bomb = BombAt(0, 0);
    Fire(0, 0);
    // With no bolts to send, the bomb is busy for 0.1 + 0.5 = 0.6 s. Its picture is still up then,
    // and the next measurement starts from this moment, not from Fire.
    EXPECT_NEAR(SecondsUntil([bomb] { return !bomb->IsBusy; }), After(0.1) + After(0.5), kOneFrame);
    EXPECT_NEAR(SecondsUntilDone(bomb), 0.5, kOneFrame) << "the picture fades over 0.25 s after 0.25 s";
    EXPECT_EQ(Struck(), (Cells{{0, 0}}));
}

TEST_F(ItemBombTest, APieceStruckByAnotherBlastWhileItsBoltFliesIsNotClearedAgain) {
    // The row bomb sweeps column 2 from the bottom; the colour bomb fires 0.1 s later, so its bolt
    // to (0, 2) leaves at 0.2 s and would mark at 0.5 s, after the row struck that piece at 0.45 s.
    Open({"K1 S 1", "2 3 4", "3 4 2", "4 2 R3"});
    SpyPiece* spy = PieceAt<SpyPiece>(0, 1);
    ItemBomb* colour = BombAt(0, 0);
    Fire(3, 2);
    game.StepSeconds(0.1);
    Fire(0, 0);
    game.StepSeconds(1.5);
    // The piece at (0, 2) is the one other piece of colour 1, so an empty list means that the
    // landing bolt left it out.
    EXPECT_TRUE(colour->colorTriggerBombList.empty());
    EXPECT_EQ(spy->triggers, 0) << "the struck piece is not matched a second time";
}

TEST_F(ItemBombTest, AZeroColourTakesOneOfTheLevelColours) {
    // The digit 0 leaves the colour to the level's list. Eight bombs give both 2 and 4 room to
    // turn up, and the exact comparison also rules out a colour outside the list.
    Open({"K0 L0 C0 R0 K0 L0 C0 R0"}, "2,4");
    std::set<int> seen;
    for (int y = 0; y < 8; ++y) seen.insert(At(0, y)->Value);
    EXPECT_EQ(seen, (std::set<int>{2, 4}));
}

TEST_F(ItemBombTest, InitShowsTheKindsPictureAndTheFuseOnCircleBombsOnly) {
    Open({"L1 R2 C3 K4"});
    const char* pictures[] = {"BombLine1", "BombRow2", "BombCircle3", "BombColor4"};
    // Column y holds kind y + 1 in colour y + 1, so one index serves kind, picture and fuse: y = 2
    // is C3, type 3, with the picture BombCircle3.
    for (int y = 0; y < 4; ++y) {
        ItemBomb* bomb = BombAt(0, y);
        EXPECT_EQ(bomb->bombType, y + 1);
        EXPECT_EQ(ToInt(bomb->bombEffectType), y + 1);
        EXPECT_EQ(bomb->bombSpriteRenderer->sprite, pictures[y]);
        EXPECT_EQ(bomb->bombRope->ActiveSelf(), y == 2);
        EXPECT_TRUE(bomb->CanFall && bomb->CanMatch);
    }
}

TEST_F(ItemBombTest, ANeighbouringMatchDoesNotSetABombOff) {
    Open({"L1 1 1"});
    At(0, 1)->Match(true);
    game.StepSeconds(1.0);
    EXPECT_TRUE(BombAt(0, 0)->gameObject->ActiveSelf());
    EXPECT_EQ(Struck(), Cells{});
}

TEST_F(ItemBombTest, MatchRemovesTheBombWithoutABlast) {
    Open({"L1 2 3"});
    ItemBomb* bomb = BombAt(0, 0);
    bomb->Match(false);
    // The second call comes while the first removal is still running and must change nothing.
    bomb->Match(false);
    EXPECT_TRUE(bomb->IsBusy);
    EXPECT_TRUE(Controller().slotList(0, 0)->IsEmpty);
    game.StepSeconds(0.3);
    EXPECT_FALSE(bomb->IsBusy);
    EXPECT_FALSE(bomb->gameObject->ActiveSelf());
    EXPECT_EQ(Struck(), Cells{});
}

TEST_F(ItemBombTest, HighlightIsMadeOnceAndHidingNoneDoesNothing) {
    Open({"L1 C2"});
    ObjectPool<EffectType>& pool = *ManagerPool::Instance()->poolEffect;
    ItemBomb* line = BombAt(0, 0);
    ItemBomb* circle = BombAt(0, 1);
    circle->ShowBombTip(false);
    EXPECT_EQ(circle->tipEfect, nullptr);
    line->ShowBombTip(true);
    engine::GameObject* tip = line->tipEfect;
    ASSERT_NE(tip, nullptr);
    line->ShowBombTip(true);
    EXPECT_EQ(line->tipEfect, tip);
    EXPECT_EQ(tip->Parent(), line->gameObject);
    const float scale = Controller().matchMap->scale;
    // The line bomb's highlight and its child are each set to 0.8 times the board scale, while the
    // circle bomb's takes the full scale.
    EXPECT_FLOAT_EQ(tip->transform.localScale.x, scale * 0.8f);
    EXPECT_FLOAT_EQ(tip->Child(0)->transform.localScale.x, scale * 0.8f);
    circle->ShowBombTip(true);
    EXPECT_FLOAT_EQ(circle->tipEfect->transform.localScale.x, scale);
    // The circle bomb still holds its highlight, so the single idle one must be the line bomb's.
    line->Recycle();
    EXPECT_FALSE(line->isShowBombTip);
    EXPECT_EQ(pool.IdleCount(EffectType::BombTip), 1u) << "recycling a bomb hands its highlight back";
}

TEST_F(ItemBombTest, BlastsPlayTheirSounds) {
    // The line strikes C2 at 0.3 s and K3 at 0.375 s. The 3 at (1, 3) lies outside the circle's
    // block, columns 0 to 2, so it stays as a target for the colour bomb's bolt.
    Open({"L1 C2 K3 1", "2 2 2 3"});
    std::map<SoundName, std::shared_ptr<engine::AudioClip>>& played = ManagerAudio::Instance()->soundClips;
    Fire(0, 0);
    game.StepSeconds(0.29);
    EXPECT_FALSE(played.contains(SoundName::BombCross)) << "the line sounds as it goes off, at 0.3 s";
    game.StepSeconds(0.05);
    EXPECT_TRUE(played.contains(SoundName::BombCross));
    game.StepSeconds(1.5);
    EXPECT_TRUE(played.contains(SoundName::BombCircle)) << "the circle bomb it reached";
    EXPECT_TRUE(played.contains(SoundName::BombColor)) << "the colour bomb it reached, when its bolt lands";
}

}  // namespace
