/*
 * Checks what a touch does: which pieces start a move, what a refused one costs, which bomb a
 * group previews, and when the hint shows. Touches go in through the harness or straight into the
 * engine's input, and the controller reads them when a frame is stepped. An accepted touch clears
 * isTouchEffective, and the flag comes back only when the shake or the move is over, so several
 * tests use it to tell whether the board is busy. The group found for a touched piece is left in
 * the controller's matchList.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Tweens.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "game/board/ItemNormal.h"
#include "game/board/SlotBase.h"
#include "game/frame/ManagerAudio.h"
#include "support/MatchBoard.h"

namespace {

class MatchTouchTest : public ::testing::Test {
protected:
    GameHarness game;

    // Looks the clip up in the audio manager's table, so it tells whether a sound was asked for,
    // not when or how often.
    static bool Played(SoundName sound) { return ManagerAudio::Instance()->soundClips.contains(sound); }

    static glm::vec2 ScreenOf(const MatchController& controller, int x, int y) {
        return engine::Camera::Main()->WorldToScreenPoint(controller.itemList(x, y)->transform().GetPosition());
    }

    static int Moves(const MatchController& controller) { return controller.rules->Moves(); }
};

TEST_F(MatchTouchTest, ALonePieceShakesAndCostsNoMove) {
    MatchController& controller = PlayLevel(game, MatchLevel({"1233", "4545"}));
    // A copy of the colours, to show later that the refused touch moved nothing.
    const auto board = Colours(controller);
    ItemBase* lone = controller.itemList(0, 0);

    game.TapCell(0, 0);
    EXPECT_TRUE(Played(SoundName::CantMove));
    EXPECT_FALSE(controller.isTouchEffective);
    EXPECT_NE(lone->transform().localScale, glm::vec3(1.f)) << "the piece shakes";
    // Touches are still refused at 0.4 seconds and accepted again by 0.5, when the piece is also
    // back at full scale.
    game.StepSeconds(0.4);
    EXPECT_FALSE(controller.isTouchEffective) << "the board waits for the shake";
    game.StepSeconds(0.1);
    EXPECT_TRUE(controller.isTouchEffective);
    EXPECT_EQ(lone->transform().localScale, glm::vec3(1.f));
    EXPECT_EQ(Colours(controller), board);
    EXPECT_EQ(Moves(controller), 20);
    EXPECT_FALSE(controller.HaveEmptySlot());
}

TEST_F(MatchTouchTest, TouchComesBackWhenTheShakeOfARefusedPieceIsCutShort) {
    MatchController& controller = PlayLevel(game, MatchLevel({"1233", "4545"}));
    ItemBase* lone = controller.itemList(0, 0);
    game.TapCell(0, 0);
    // A piece handed back to its pool loses its tweens, the shake among them.
    engine::Tweens::Kill(*lone->gameObject);
    // The killed shake can no longer report its end, so the board must not depend on that to
    // accept touches again. Otherwise it would stay locked for good.
    game.StepSeconds(0.5);
    EXPECT_TRUE(controller.isTouchEffective);
}

TEST_F(MatchTouchTest, APairIsClearedForOneMove) {
    MatchController& controller = PlayLevel(game, MatchLevel({"1233", "4545"}));
    ItemBase* left = controller.itemList(0, 2);
    ItemBase* right = controller.itemList(0, 3);

    game.TapCell(0, 3);
    EXPECT_EQ(Moves(controller), 19);
    EXPECT_TRUE(controller.slotList(0, 2)->IsEmpty);
    EXPECT_TRUE(controller.slotList(0, 3)->IsEmpty);
    // The slots are already empty while both pieces are still busy; the refill comes later and
    // costs no further move.
    EXPECT_TRUE(left->IsBusy && right->IsBusy);
    EXPECT_FALSE(Played(SoundName::CantMove));

    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(Moves(controller), 19);
    EXPECT_FALSE(controller.HaveEmptySlot());
}

struct CanMatchCase {
    const char* name;
    std::vector<std::string> rows;
    int x, y;
    bool canMatch;
    // The size matchList is left with, also when the piece is refused: 1 for a lone piece, 0 for
    // an empty place.
    std::size_t groupSize;
};

class MatchCanMatchTest : public MatchTouchTest, public ::testing::WithParamInterface<CanMatchCase> {};

TEST_P(MatchCanMatchTest, WhichPiecesStartAMove) {
    const CanMatchCase& c = GetParam();
    MatchController& controller = PlayLevel(game, MatchLevel(c.rows));
    // CanMatchItem fills matchList as it searches, so the size can only be checked after this
    // call.
    EXPECT_EQ(controller.CanMatchItem(controller.itemList(c.x, c.y)), c.canMatch);
    EXPECT_EQ(controller.matchList.size(), c.groupSize);
}

// Bombs link to bombs and pieces to pieces of their colour. From K in "LK33" over "R434" the
// search goes left to L and down to R, three in all. From the 1 in "1L33" over "1434" it takes the
// 1 below but not the bomb beside it, so the group is two.
INSTANTIATE_TEST_SUITE_P(Pieces, MatchCanMatchTest,
                         ::testing::Values(CanMatchCase{"TwoOfAColour", {"1122", "3434"}, 0, 1, true, 2},
                                           CanMatchCase{"DiagonalsDoNotLink", {"1233", "2134"}, 0, 0, false, 1},
                                           CanMatchCase{"ALoneBombIsAMove", {"L233", "3434"}, 0, 0, true, 1},
                                           CanMatchCase{"BombsOfAnyKindAndColourLink", {"LK33", "R434"}, 0, 1, true, 3},
                                           CanMatchCase{"APieceDoesNotLinkToABomb", {"1L33", "1434"}, 0, 0, true, 2},
                                           CanMatchCase{"AnEmptyPlaceIsNoMove", {"_233", "3434"}, 0, 0, false, 0}),
                         [](const ::testing::TestParamInfo<CanMatchCase>& p) { return p.param.name; });

TEST_F(MatchTouchTest, APieceThatCannotMatchIsRefused) {
    MatchController& controller = PlayLevel(game, MatchLevel({"1122", "3434"}));
    // The piece has a neighbour of its colour, so this flag alone is the reason for the refusal.
    controller.itemList(0, 0)->CanMatch = false;
    game.TapCell(0, 0);
    EXPECT_TRUE(Played(SoundName::CantMove));
    EXPECT_EQ(Moves(controller), 20);
    EXPECT_FALSE(controller.HaveEmptySlot());
}

TEST_F(MatchTouchTest, TheGroupIsFoundDepthFirstBelowAboveRightLeft) {
    // The 1s form a ring around the 2, so the search can run all the way round. From (1,0) it goes
    // down to (2,0), right along the bottom to (2,2), up to (0,2) and left to (0,0). Trying the
    // directions in another order would give another list.
    MatchController& controller = PlayLevel(game, MatchLevel({"111", "121", "111"}));
    ASSERT_TRUE(controller.CanMatchItem(controller.itemList(1, 0)));
    std::vector<std::pair<int, int>> order;
    for (const ItemBase* item : controller.matchList) order.emplace_back(item->X, item->Y);
    EXPECT_EQ(order,
              (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}));
}

struct PreviewCase {
    std::size_t groupSize;
    // Kinds of bomb the pieces may show. Groups of five and six allow two, since each piece may
    // show 1 or 2; 0 means no bomb.
    std::set<int> previews;
};

class MatchPreviewTest : public MatchTouchTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(MatchPreviewTest, EveryPieceOfAGroupShowsTheBombItWouldLeave) {
    const PreviewCase& c = GetParam();
    // A row of colour 1 over a row where no two neighbours match.
    std::string group(c.groupSize, '1');
    std::string below;
    for (std::size_t i = 0; i < c.groupSize; ++i) below += i % 2 ? '3' : '2';
    MatchController& controller = PlayLevel(game, MatchLevel({group, below}));
    for (int y = 0; y < static_cast<int>(c.groupSize); ++y) {
        EXPECT_TRUE(c.previews.contains(static_cast<ItemNormal*>(controller.itemList(0, y))->bombType)) << y;
        EXPECT_EQ(static_cast<ItemNormal*>(controller.itemList(1, y))->bombType, 0) << "a lone piece shows none";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchPreviewTest,
                         ::testing::Values(PreviewCase{2, {0}}, PreviewCase{4, {0}}, PreviewCase{5, {1, 2}},
                                           PreviewCase{6, {1, 2}}, PreviewCase{7, {3}}, PreviewCase{8, {3}},
                                           PreviewCase{9, {4}}, PreviewCase{10, {4}}),
                         [](const ::testing::TestParamInfo<PreviewCase>& p) {
                             return "Group" + std::to_string(p.param.groupSize);
                         });

TEST_F(MatchTouchTest, PiecesOfAGroupOfFiveOrSixChooseLineOrRowEachOnItsOwn) {
    // Six blocks of three rows by two columns, each a group of six, make 36 pieces. Each of them
    // must show 1 or 2, and both kinds must turn up.
    MatchController& controller =
        PlayLevel(game, MatchLevel({"112233", "112233", "112233", "445566", "445566", "445566"}));
    std::set<int> seen;
    for (const ItemBase* item : controller.itemList) seen.insert(static_cast<const ItemNormal*>(item)->bombType);
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

TEST_F(MatchTouchTest, PressingAndReleasingInOneFrameDoesNothing) {
    MatchController& controller = PlayLevel(game, MatchLevel({"1122", "3434"}));
    engine::Input::SetTouch(true, ScreenOf(controller, 0, 0));
    // Press and release both arrive before the frame is stepped, so the controller only ever sees
    // the finger up.
    engine::Input::SetTouch(false, ScreenOf(controller, 0, 0));
    game.Step();
    EXPECT_TRUE(controller.isTouchEffective);
    EXPECT_FALSE(controller.isTouching);
    EXPECT_FALSE(controller.HaveEmptySlot());
    EXPECT_EQ(Moves(controller), 20);
}

TEST_F(MatchTouchTest, AFingerSlidOntoTheBoardActsOnTheFirstPieceItReaches) {
    MatchController& controller = PlayLevel(game, MatchLevel({"1122", "3434", "5566"}));
    engine::Input::SetTouch(true, {2.f, 2.f});
    game.Step(3);
    EXPECT_TRUE(controller.isTouchEffective) << "nothing under the finger yet";
    // The finger stays down and moves onto a piece; no new press is needed for the touch to count.
    engine::Input::MoveTouch(ScreenOf(controller, 2, 0));
    game.Step();
    EXPECT_TRUE(controller.slotList(2, 0)->IsEmpty);
    engine::Input::MoveTouch(ScreenOf(controller, 0, 3));
    game.Step(3);
    // The finger is still down over another pair, yet only the first pair was spent: 20 moves
    // became 19.
    EXPECT_FALSE(controller.slotList(0, 3)->IsEmpty) << "one move per accepted touch";
    EXPECT_EQ(Moves(controller), 19);
    // Lifts the finger at the end, because the input is reached statically and is not part of this
    // fixture.
    engine::Input::SetTouch(false, ScreenOf(controller, 0, 3));
    game.Step();
}

TEST_F(MatchTouchTest, TheHintPulsesAfterTenIdleSecondsAndEveryTenAfter) {
    MatchController& controller = PlayLevel(game, MatchLevel({"1122", "3434"}));
    ASSERT_FALSE(controller.tipList.empty());
    // Reads the first hinted piece afresh at each call and takes its light as the sign of a pulse.
    const auto glowing = [&controller] {
        return static_cast<ItemNormal*>(controller.tipList.front())->tipLight->ActiveSelf();
    };
    game.StepSeconds(9.9);
    EXPECT_FALSE(glowing());
    game.StepSeconds(0.2);
    EXPECT_TRUE(glowing());
    game.StepSeconds(1.0);
    EXPECT_FALSE(glowing()) << "one pulse lasts a second";
    // The checks fall at 9.9, 10.1, 11.1, 19.9 and 20.1 seconds. The second pulse starts at 20, so
    // the ten seconds run from the start of the first pulse, not from its end.
    game.StepSeconds(8.8);
    EXPECT_FALSE(glowing());
    game.StepSeconds(0.2);
    EXPECT_TRUE(glowing());
}

TEST_F(MatchTouchTest, ATouchWhileTheBoardIsBusyStopsTheHintButMakesNoMove) {
    MatchController& controller = PlayLevel(game, MatchLevel({"1122", "3434"}));
    // Copied, not referenced, so that a change to the controller's own list would show.
    std::vector<ItemBase*> hinted = controller.tipList;
    // Stops 0.2 seconds into the one-second pulse, so there is a glow and a scale for the touch to
    // undo.
    game.StepSeconds(10.2);
    // Stands in for a move in progress: the tap must reset the idle timer and the hinted pieces
    // without clearing the pair under it.
    controller.isTouchEffective = false;
    game.TapCell(0, 0);
    EXPECT_EQ(controller.tipList, hinted) << "the hint stays chosen for the next idle spell";
    EXPECT_EQ(controller.tipTimer, 0.f);
    for (ItemBase* item : hinted) {
        EXPECT_FALSE(static_cast<ItemNormal*>(item)->tipLight->ActiveSelf());
        EXPECT_EQ(item->transform().localScale, glm::vec3(1.f));
    }
    EXPECT_FALSE(controller.HaveEmptySlot());
    EXPECT_EQ(Moves(controller), 20);
}

}  // namespace
