/*
 * Follows a move from the tap to a board at rest: clearing a group, forming a bomb from a large
 * one, firing bombs, and refilling. Boards are written as rows of text, and a cell is addressed as
 * row, then column, with row 0 at the top. A tap changes score and slots at once while the pieces
 * go on moving, so the tests look at the state straight after the tap, then step frames for the
 * timed part and run until idle for the rest.
 */
#include <gtest/gtest.h>

#include "game/board/ItemNormal.h"
#include "game/board/SlotBase.h"
#include "game/board/SlotBubble.h"
#include "game/bombs/ItemBomb.h"
#include "support/MatchBoard.h"

namespace {

constexpr float kNear = 1e-3f;

class MatchResolveTest : public ::testing::Test {
protected:
    GameHarness game;

    static int Score(const MatchController& controller) { return controller.rules->Score(); }

    // Steps until the cell holds a bomb; answers the seconds that took.
    double StepUntilBomb(MatchController& controller, int x, int y) {
        // The frame limit keeps a bomb that never forms from hanging the test; the caller's own
        // check of the cell then fails.
        int frames = 0;
        while (controller.itemList(x, y)->ItemType != ItemType::ItemBomb && frames < 120) {
            game.Step();
            ++frames;
        }
        return frames * GameHarness::kFrame;
    }
};

TEST_F(MatchResolveTest, AGroupOfFourIsClearedForTwentyPointsEach) {
    MatchController& controller = PlayLevel(game, MatchLevel({"1111", "2323"}));
    std::vector<ItemBase*> group;
    // The pieces are remembered before the tap, because the refill puts others in their cells.
    for (int y = 0; y < 4; ++y) group.push_back(controller.itemList(0, y));

    game.TapCell(0, 1);
    EXPECT_EQ(Score(controller), 80);
    for (int y = 0; y < 4; ++y) {
        // A cell counts as empty as soon as its piece is cleared, while the piece itself is still
        // busy leaving.
        EXPECT_TRUE(controller.slotList(0, y)->IsEmpty) << y;
        EXPECT_TRUE(group[static_cast<std::size_t>(y)]->IsBusy) << y;
    }
    EXPECT_NE(controller.itemList(0, 1)->ItemType, ItemType::ItemBomb);
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(Score(controller), 80) << "a refill scores nothing";
}

TEST_F(MatchResolveTest, AGroupOfFiveFliesIntoTheTappedCellAndLeavesItsBomb) {
    MatchController& controller = PlayLevel(game, MatchLevel({"11111", "23232"}));
    auto* touched = static_cast<ItemNormal*>(controller.itemList(0, 2));
    // A group of five previews bomb 1 or 2, chosen piece by piece. Setting it to 2 here makes the
    // kind of the bomb formed below predictable.
    touched->ShowBombType(2);
    const glm::vec3 centre = touched->transform().GetPosition();
    ItemBase* outer = controller.itemList(0, 0);
    const float startDistance = glm::length(outer->transform().GetPosition() - centre);

    game.TapCell(0, 2);
    EXPECT_EQ(outer->gameObject->GetComponent<engine::SpriteRenderer>()->sortingLayer, ToInt(SortingLayer::Effect));
    EXPECT_TRUE(static_cast<ItemNormal*>(outer)->tipLight->ActiveSelf());
    game.StepSeconds(0.12);
    EXPECT_GT(glm::length(outer->transform().GetPosition() - centre), startDistance + 0.1f) << "it backs off first";

    // Counted from the frame of the tap: its release frame, the 0.12 s and the wait for the bomb.
    const double formed = GameHarness::kFrame + 7 * GameHarness::kFrame + StepUntilBomb(controller, 0, 2);
    // The whole flight should take 0.35 seconds, with a frame and a half of slack because time is
    // only seen in whole frames.
    EXPECT_NEAR(formed, 0.35, 1.5 * GameHarness::kFrame);
    auto* bomb = dynamic_cast<ItemBomb*>(controller.itemList(0, 2));
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->bombType, 2);
    EXPECT_EQ(bomb->Value, 1);
    EXPECT_FALSE(controller.slotList(0, 2)->IsEmpty);
    // Five pieces less the tapped one: 4 * 20 = 80.
    EXPECT_EQ(Score(controller), 80) << "the tapped piece becomes the bomb and scores nothing";
    EXPECT_NEAR(glm::length(outer->transform().GetPosition() - centre), 0.f, 0.05f);
    // The piece was lifted to the effect layer for the flight and must come back to the item
    // layer.
    EXPECT_EQ(outer->gameObject->GetComponent<engine::SpriteRenderer>()->sortingLayer, ToInt(SortingLayer::Item));
    for (int y : {0, 1, 3, 4}) EXPECT_TRUE(controller.slotList(0, y)->IsEmpty) << y;

    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(controller.itemList(0, 2), bomb) << "the bomb keeps its cell through the refill";
}

struct BombFormingCase {
    std::size_t groupSize;
    int bombType;
};

class MatchBombFormingTest : public MatchResolveTest, public ::testing::WithParamInterface<BombFormingCase> {};

TEST_P(MatchBombFormingTest, TheGroupSizeChoosesTheBomb) {
    const BombFormingCase& c = GetParam();
    std::string below;
    // Alternating 2 and 3 keeps the lower row from forming groups or joining the 4s above.
    for (std::size_t i = 0; i < c.groupSize; ++i) below += i % 2 ? '3' : '2';
    MatchController& controller = PlayLevel(game, MatchLevel({std::string(c.groupSize, '4'), below}));
    // Read before the tap, because the bomb then takes the tapped piece's place in the cell.
    const int preview = static_cast<ItemNormal*>(controller.itemList(0, 0))->bombType;
    game.TapCell(0, 0);
    StepUntilBomb(controller, 0, 0);
    auto* bomb = dynamic_cast<ItemBomb*>(controller.itemList(0, 0));
    ASSERT_NE(bomb, nullptr);
    // A nonzero case value is the exact kind, such as 3 for a group of seven; 0 falls back to the
    // preview.
    EXPECT_EQ(bomb->bombType, c.bombType ? c.bombType : preview);
    EXPECT_EQ(bomb->Value, 4);
    // The tapped piece scores nothing, so a group of nine gives 20 * 8 = 160.
    EXPECT_EQ(Score(controller), 20 * static_cast<int>(c.groupSize - 1));
}

// Bomb kind 0 stands for the line or row that the tapped piece previewed.
INSTANTIATE_TEST_SUITE_P(Sizes, MatchBombFormingTest,
                         ::testing::Values(BombFormingCase{5, 0}, BombFormingCase{6, 0}, BombFormingCase{7, 3},
                                           BombFormingCase{8, 3}, BombFormingCase{9, 4}),
                         [](const ::testing::TestParamInfo<BombFormingCase>& p) {
                             return "Group" + std::to_string(p.param.groupSize);
                         });

TEST_F(MatchResolveTest, ABombFormedInABubbleCellBreaksTheBubble) {
    // The 'a' is a piece of colour 1 in a bubble cell, so it completes the group of five, and the
    // bomb forms on the bubble.
    MatchController& controller = PlayLevel(game, MatchLevel({"a1111", "23232"}));
    auto* bubble = static_cast<SlotBubble*>(controller.slotList(0, 0));
    game.TapCell(0, 0);
    StepUntilBomb(controller, 0, 0);
    EXPECT_TRUE(bubble->isBubbleBroken);
}

TEST_F(MatchResolveTest, ALoneBombScoresAHundredAndFires) {
    MatchController& controller = PlayLevel(game, MatchLevel({"3C34", "4545", "1212"}));
    ItemBase* bomb = controller.itemList(0, 1);
    game.TapCell(0, 1);
    EXPECT_EQ(Score(controller), 100);
    EXPECT_TRUE(bomb->IsBusy) << "it is blasting";
    // A fired bomb is listed in bombList while its blast runs.
    EXPECT_NE(std::find(controller.bombList.begin(), controller.bombList.end(), bomb), controller.bombList.end());
    EXPECT_TRUE(game.RunUntil([&] { return controller.slotList(1, 1)->IsEmpty; }, 1.0))
        << "the blast strikes around it";
    ASSERT_TRUE(game.RunUntilIdle());
}

TEST_F(MatchResolveTest, TwoLinkedBombsScoreTwoHundredAndFireTogether) {
    MatchController& controller = PlayLevel(game, MatchLevel({"LR34", "4545", "1212"}));
    ItemBase* touched = controller.itemList(0, 0);
    ItemBase* other = controller.itemList(0, 1);
    game.TapCell(0, 0);
    ASSERT_TRUE(game.RunUntil([&] { return other->IsBusy; }, 1.0));
    EXPECT_EQ(static_cast<ItemBomb*>(touched)->bombEffectType, BombEffectType::BombLine_Row);
    ASSERT_TRUE(game.RunUntilIdle());
    // The cross runs through the tapped corner and strikes the 3 and 4 left in the top row and the
    // 4 and 1 below in the first column: 200 + 4 * 60 = 440.
    EXPECT_EQ(Score(controller), 200 + 4 * 60) << "the bombs, then the four plain pieces the cross struck";
}

// A pair at the bottom of two columns: the pieces are busy for 0.25 s, then the two columns fall one
// row (0.15 s), and 0.1 s later the board accepts touches again.
TEST_F(MatchResolveTest, AMoveSettlesRefillsAndHandsTheBoardBack) {
    MatchController& controller = PlayLevel(game, MatchLevel({"3434", "4522", "1123"}));
    game.TapCell(2, 0);
    // The tap uses up a frame of its own, so the clock starts at one frame rather than zero.
    const double tapped = GameHarness::kFrame;
    double refilled = 0, ready = 0;
    for (int frame = 0; frame < 120 && ready == 0; ++frame) {
        game.Step();
        const double now = tapped + (frame + 1) * GameHarness::kFrame;
        // Keeps only the first frame without an empty slot. The loop ends once touches are
        // accepted, or after 120 frames with ready still 0, which fails the check below.
        if (refilled == 0 && !controller.HaveEmptySlot()) refilled = now;
        if (controller.isTouchEffective) ready = now;
    }
    EXPECT_NEAR(refilled, 0.25, 3 * GameHarness::kFrame);
    EXPECT_NEAR(ready, 0.25 + 0.15 + 0.1, 4 * GameHarness::kFrame);
    game.StepSeconds(0.25);  // the last landings spring back
    for (const ItemBase* item : controller.itemList) {
        // A piece is a child of its slot, so a local position of zero means it rests exactly in
        // its cell.
        EXPECT_NEAR(glm::length(item->transform().localPosition), 0.f, kNear);
        EXPECT_FALSE(item->IsBusy);
    }
}

}  // namespace
