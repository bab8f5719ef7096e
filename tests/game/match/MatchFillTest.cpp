/*
 * Checks the refill: which piece ends up in which cell, where new pieces wait, how long the fall
 * takes and which colours arrive. Most tests clear cells by hand and call FillMatchMap, which
 * updates the item list at once and returns the fall time, while the pieces travel there over the
 * following frames. Assertions on the list therefore need no stepping, but those on resting
 * positions do. A parameterised group covers the level's rules for new pieces and another the
 * special treatment of the first levels. The last test runs the whole end-of-match chain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/board/ItemBase.h"
#include "game/board/SlotBase.h"
#include "support/MatchBoard.h"

namespace {

constexpr float kNear = 1e-3f;

class MatchFillTest : public ::testing::Test {
protected:
    GameHarness game;

    // What clearing a piece leaves: its cell waits for a new one, the piece is back in its pool.
    static void Clear(MatchController& controller, int x, int y) {
        ItemBase* item = controller.itemList(x, y);
        // Both calls act at once, so FillMatchMap may follow without a frame in between. The piece
        // is fetched first, while the list still names it.
        controller.slotList(x, y)->OnItemMatch();
        item->Recycle();
    }

    // The distance between neighbouring rows in world units, for comparison with GetPosition
    // rather than with localPosition.
    static float Pitch(const MatchController& controller) {
        return controller.matchMap->distance * controller.matchMap->scale;
    }

    // The colours of the new pieces the next `count` single refills bring into the top-left cell.
    std::string NewColours(MatchController& controller, int count) {
        // Nothing lies above the top-left cell, so what arrives there is a new piece and not one
        // that fell from a higher row. Its colour becomes one digit, 5 giving '5', so this works
        // for single-digit colours. The half second lets the piece land before the next round.
        std::string colours;
        for (int i = 0; i < count; ++i) {
            Clear(controller, 0, 0);
            controller.FillMatchMap();
            colours += static_cast<char>('0' + controller.itemList(0, 0)->Value);
            game.StepSeconds(0.5);
        }
        return colours;
    }
};

TEST_F(MatchFillTest, OneClearedPieceAtTheBottomMovesTheColumnDownOneRow) {
    MatchController& controller = PlayLevel(game, MatchLevel(std::vector<std::string>(9, "1234")));
    std::vector<ItemBase*> before;
    for (int x = 0; x < 9; ++x) before.push_back(controller.itemList(x, 0));
    Clear(controller, 8, 0);

    // The fall time grows with the square root of the rows fallen: 0.15 for one row, 0.15 *
    // sqrt(3), about 0.26, for three.
    EXPECT_NEAR(controller.FillMatchMap(), 0.15f, kNear);
    // The list has already moved down one row although no frame has run: row x holds what row x -
    // 1 held.
    for (int x = 1; x < 9; ++x) EXPECT_EQ(controller.itemList(x, 0), before[static_cast<std::size_t>(x - 1)]) << x;
    ItemBase* made = controller.itemList(0, 0);
    EXPECT_FALSE(made->gameObject->ActiveSelf()) << "a new piece waits hidden above the board";
    const glm::vec3 top = controller.slotList(0, 0)->transform().GetPosition();
    EXPECT_NEAR(made->transform().GetPosition().y - top.y, Pitch(controller), kNear);
    for (SlotBase* slot : controller.slotList) EXPECT_FALSE(slot->IsEmpty);

    game.StepSeconds(0.5);
    EXPECT_TRUE(made->gameObject->ActiveSelf());
    for (int x = 0; x < 9; ++x) {
        const ItemBase* item = controller.itemList(x, 0);
        EXPECT_EQ(item->gameObject->Parent(), controller.slotList(x, 0)->gameObject);
        EXPECT_NEAR(glm::length(item->transform().localPosition), 0.f, kNear) << x;
        EXPECT_NEAR(item->transform().localScale.y, 1.f, kNear) << x;
    }
}

TEST_F(MatchFillTest, NewPiecesOfOnePassWaitStackedAndLandTogether) {
    MatchController& controller = PlayLevel(game, MatchLevel(std::vector<std::string>(6, "1234")));
    for (int x = 0; x < 3; ++x) Clear(controller, x, 1);

    EXPECT_NEAR(controller.FillMatchMap(), 0.15f * std::sqrt(3.f), kNear);
    const float top = controller.slotList(0, 1)->transform().GetPosition().y;
    // The pass goes upwards, so the lowest cell takes the first new piece, the one nearest the board.
    for (int x = 0; x < 3; ++x) {
        // Row 2 is filled first and its piece waits 1 pitch above the top cell, row 1's waits 2
        // above and row 0's 3. Each then falls three rows, for instance 1 + 2 for the lowest,
        // which is why they land together.
        const float above = controller.itemList(x, 1)->transform().GetPosition().y - top;
        EXPECT_NEAR(above, static_cast<float>(3 - x) * Pitch(controller), kNear) << x;
    }
    // New pieces are counted per column; the three cells lie in column 1.
    EXPECT_EQ(controller.newItemCount, (std::vector<int>{0, 3, 0, 0}));
}

TEST_F(MatchFillTest, NewPiecesShowAsTheyCrossTheUpperEdge) {
    MatchController& controller = PlayLevel(game, MatchLevel(std::vector<std::string>(6, "1234")));
    for (int x = 0; x < 3; ++x) Clear(controller, x, 1);
    controller.FillMatchMap();
    // The upper edge of the board is half a pitch above the centre of the top cell.
    const float edge = controller.slotList(0, 1)->transform().GetPosition().y + 0.5f * Pitch(controller);
    for (int frame = 0; frame < 20; ++frame) {
        game.Step();
        for (int x = 0; x < 3; ++x) {
            const ItemBase* item = controller.itemList(x, 1);
            // Above the edge a piece must be hidden, and between the edge and its cell it must
            // show. A piece within kNear of its resting place is not checked.
            if (item->transform().GetPosition().y > edge + kNear) {
                EXPECT_FALSE(item->gameObject->ActiveSelf()) << frame;
            } else if (item->transform().localPosition.y > kNear) {
                EXPECT_TRUE(item->gameObject->ActiveSelf()) << frame;
            }
        }
    }
}

TEST_F(MatchFillTest, APieceThatCannotFallHoldsTheCellsBelowItEmpty) {
    MatchController& controller = PlayLevel(game, MatchLevel({"1134", "2341", "3412", "4123"}));
    ItemBase* blocker = controller.itemList(1, 2);
    blocker->CanFall = false;
    ItemBase* aboveBlocker = controller.itemList(0, 2);
    Clear(controller, 2, 2);
    Clear(controller, 3, 2);

    // Zero tells that nothing fell: the blocker stays in row 1, so neither the piece above it nor
    // a new one can get to rows 2 and 3.
    EXPECT_EQ(controller.FillMatchMap(), 0.f);
    for (int x : {2, 3}) {
        EXPECT_EQ(controller.itemList(x, 2)->ItemType, ItemType::ItemNull) << x;
        EXPECT_FALSE(controller.slotList(x, 2)->IsEmpty) << "a held cell is no empty cell: the refill chain ends";
    }
    EXPECT_EQ(controller.itemList(1, 2), blocker);
    EXPECT_EQ(controller.itemList(0, 2), aboveBlocker);
    EXPECT_FALSE(controller.HaveEmptySlot());

    // Once the piece has gone, the next pass fills the held cells from above.
    game.StepSeconds(0.5);
    Clear(controller, 1, 2);
    // Row 1 is now truly empty and rows 2 and 3 hold null pieces. The piece from row 0 drops to
    // row 3, and three new ones fill rows 0 to 2.
    EXPECT_GT(controller.FillMatchMap(), 0.f);
    EXPECT_EQ(controller.itemList(3, 2), aboveBlocker);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(controller.itemList(x, 2)->ItemType, ItemType::ItemNormal) << x;
}

TEST_F(MatchFillTest, PiecesFallPastAGapIntoTheCellsBelowIt) {
    MatchController& controller = PlayLevel(game, MatchLevel({"1134", "2.41", "3412", "4123"}));
    ItemBase* aboveGap = controller.itemList(0, 1);
    Clear(controller, 3, 1);
    Clear(controller, 2, 1);

    // Two rows and the gap between them: three rows of fall.
    EXPECT_NEAR(controller.FillMatchMap(), 0.15f * std::sqrt(3.f), kNear);
    EXPECT_EQ(controller.itemList(3, 1), aboveGap);
    EXPECT_EQ(controller.itemList(1, 1)->ItemType, ItemType::ItemNull) << "the gap keeps its empty place";
    EXPECT_EQ(controller.itemList(2, 1)->ItemType, ItemType::ItemNormal);
    EXPECT_EQ(controller.itemList(0, 1)->ItemType, ItemType::ItemNormal);
}

TEST_F(MatchFillTest, ANewColumnStartsAtItsTopCellBelowGaps) {
    MatchController& controller = PlayLevel(game, MatchLevel({"1.44", "2.41", "3412", "4123"}));
    Clear(controller, 3, 1);
    controller.FillMatchMap();
    // Column 1 has gaps in rows 0 and 1, so its top cell is row 2. The new piece starts one pitch
    // above that cell, not above row 0, which would be three pitches away.
    const float top = controller.slotList(2, 1)->transform().GetPosition().y;
    EXPECT_NEAR(controller.itemList(2, 1)->transform().GetPosition().y - top, Pitch(controller), kNear);
}

// The three item strings go into the level as they are. The expected colours also set the number
// of refills, one per digit.
struct NewPieceCase {
    const char* name;
    std::string resetItem;
    std::string forceResetItem;
    std::string forceRandomResetItem;
    std::string colours;
};

class MatchNewPieceTest : public MatchFillTest, public ::testing::WithParamInterface<NewPieceCase> {};

TEST_P(MatchNewPieceTest, NewPiecesFollowTheLevelRules) {
    const NewPieceCase& c = GetParam();
    MatchController& controller = PlayLevel(game, MatchLevel({"1134", "2341", "3412", "4123", "1234"})
                                                      .Colours("1,2,3,4,5,6")
                                                      .ResetItem(c.resetItem)
                                                      .ForceResetItem(c.forceResetItem)
                                                      .ForceRandomResetItem(c.forceRandomResetItem));
    EXPECT_EQ(NewColours(controller, static_cast<int>(c.colours.size())), c.colours);
}

// A third number is a count: "1*5*3" forces colour 5 three times, "1*2*2" allows colour 2 twice.
// With the cycle 1, 2, 3 and that cap, the draws are 2, 3, 1, 2, 3, 1, and then 3 because 2 is
// used up. After forced pieces the cycle goes on behind the index of the forced entry: index 0
// leads to colour 2, while index 2 lies beyond a cycle of two entries, which then starts over at
// colour 1. If all entries are used up, the caps no longer hold anything back.
INSTANTIATE_TEST_SUITE_P(
    Rules, MatchNewPieceTest,
    ::testing::Values(NewPieceCase{"CycleStartsAfterTheFirstEntry", "1*1,1*2,1*3", "", "", "2312312"},
                      NewPieceCase{"ForcedPiecesComeFirstThenTheCycleResumes", "1*1,1*2,1*3", "1*5*3", "", "5552312"},
                      NewPieceCase{"ACappedEntryIsSkippedOnceUsedUp", "1*1,1*2,1*3", "", "1*2*2", "2312313"},
                      NewPieceCase{"TheCycleResumesFromAForcedIndexBeyondItsEnd", "1*1,1*2", "1*5*0,1*5*0,1*6*1", "",
                                   "6121"},
                      NewPieceCase{"EveryEntryCappedTakesTheNextAnyway", "1*1,1*2", "", "1*1*1,1*2*1", "2121"}),
    [](const ::testing::TestParamInfo<NewPieceCase>& p) { return p.param.name; });

TEST_F(MatchFillTest, ForcedPiecesAreDrawnAmongThoseNotUsedUp) {
    MatchController& controller = PlayLevel(
        game, MatchLevel({"1134", "2341"}).Colours("1,2,3,4,5,6").ResetItem("1*1").ForceResetItem("1*5*2,1*6*1"));
    std::string forced = NewColours(controller, 3);
    // The order of the forced pieces is random, but their counts are not: two of colour 5 and one
    // of colour 6. Sorting makes the result comparable.
    std::sort(forced.begin(), forced.end());
    EXPECT_EQ(forced, "556");
    EXPECT_EQ(NewColours(controller, 2), "11") << "the cycle resumes behind the forced pieces";
}

struct EarlyLevelCase {
    int levelIndex;
    char colour;
};

class MatchEarlyLevelTest : public MatchFillTest, public ::testing::WithParamInterface<EarlyLevelCase> {};

// The cycle offers colour 1, which would join the five pieces of colour 1 beside the new piece.
TEST_P(MatchEarlyLevelTest, TheFirstLevelsGiveANewPieceAnotherColourWhenItsGroupIsTooBig) {
    const EarlyLevelCase& c = GetParam();
    // The '_' cell starts empty, so no Clear is needed. The cycle begins at its second entry,
    // colour 1, which would make a group of 1 + 5 = 6. Levels 1 and 2 refuse it and take colour 2;
    // levels 3 and 4 keep it.
    MatchController& controller = PlayLevel(game, MatchLevel({"_11111", "343434"}).ResetItem("1*2,1*1"), c.levelIndex);
    controller.FillMatchMap();
    EXPECT_EQ(static_cast<char>('0' + controller.itemList(0, 0)->Value), c.colour) << "level " << c.levelIndex;
}

INSTANTIATE_TEST_SUITE_P(Levels, MatchEarlyLevelTest,
                         ::testing::Values(EarlyLevelCase{1, '2'}, EarlyLevelCase{2, '2'}, EarlyLevelCase{3, '1'},
                                           EarlyLevelCase{4, '1'}),
                         [](const ::testing::TestParamInfo<EarlyLevelCase>& p) {
                             return "Level" + std::to_string(p.param.levelIndex);
                         });

TEST_F(MatchFillTest, AnEarlyLevelJudgesEachNewColourOnItsOwn) {
    // Colour 2 joins the 2 below into a group of 5; colour 1 the row of 1s into one of 5 too. Only 3
    // keeps the group small, and a redraw that lands on a colour already refused is refused again.
    MatchController& controller = PlayLevel(game, MatchLevel({"_1111", "22223"}).ResetItem("1*1,1*2,1*3"), 1);
    controller.FillMatchMap();
    // The neighbours are a 1 to the right and a 2 below, so a 3 stands alone.
    EXPECT_EQ(controller.itemList(0, 0)->Value, 3);
}

TEST_F(MatchFillTest, TheEndOfRefillStepRefillsAgainWhileCellsAreEmpty) {
    MatchController& controller = PlayLevel(game, MatchLevel({"1134", "2341", "3412", "4123"}));
    // An end-of-refill action that clears a piece once, as some board pieces do.
    bool acted = false;
    Clear(controller, 0, 0);
    controller.itemList(3, 3)->OnFillMapEnd.Subscribe([&controller, &acted] {
        // Without this guard every end of refill would clear the cell again and the chain could go
        // on without end.
        if (acted) return;
        acted = true;
        Clear(controller, 3, 0);
    });
    controller.StartCoroutine(controller.OnMatchEnd(0.f));
    ASSERT_TRUE(game.RunUntil([&] { return acted; }, 2.0));
    // The action has just emptied the cell and the chain has not refilled it yet. The wait below
    // passes only if the same coroutine starts another refill.
    EXPECT_TRUE(controller.HaveEmptySlot());
    ASSERT_TRUE(game.RunUntil([&] { return !controller.HaveEmptySlot(); }, 2.0));
    EXPECT_EQ(controller.itemList(3, 0)->ItemType, ItemType::ItemNormal);
}

}  // namespace
