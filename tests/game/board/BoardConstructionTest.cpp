/*
 * Opens boards written as rows of characters and checks what the match controller then holds: a
 * cell and a piece object for each position, placed and scaled by one formula, with colours and
 * column limits taken from the map. The last two tests go the other way: they alter a copy of the
 * open board's document so that a needed template is missing, build again, and expect a refusal
 * with a logged reason and the old board untouched. Rows are the first index and columns the
 * second throughout.
 */
#include <gtest/gtest.h>

#include <set>

#include <glm/gtc/epsilon.hpp>

#include "engine/services/LogCapture.h"
#include "game/board/ItemBase.h"
#include "game/board/ItemNormal.h"
#include "game/board/SlotBase.h"
#include "game/frame/ManagerPool.h"
#include "support/BoardText.h"
#include "support/GameHarness.h"
#include "support/ScopedTemplate.h"

namespace {

// Wide enough for expected values written to three decimals, such as 3.022 for 3.0222.
constexpr float kNear = 1e-3f;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, kNear)))
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

class BoardConstructionTest : public ::testing::Test {
protected:
    GameHarness game;
};

// Six rows, nine columns; column 0 is all gaps, column 4 has cells in rows 2 to 4 only, column 7 a gap in
// row 1.
const std::vector<std::string> kBoard = {
    ".ooo.oo4o",  //
    ".ooo.oo.o",  //
    ".oooboooo",  //
    ".ooo_oooo",  //
    ".ooooooob",  //
    ".ooo.oooo",  //
};

TEST_F(BoardConstructionTest, EveryPositionHoldsACellAndAPieceOfTheMapKind) {
    MatchController& controller = OpenBoard(game, kBoard);
    ASSERT_EQ(controller.slotList.Rows(), 6);
    ASSERT_EQ(controller.slotList.Columns(), 9);
    ASSERT_EQ(controller.itemList.Rows(), 6);
    ASSERT_EQ(controller.itemList.Columns(), 9);
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 9; ++y) {
            const char c = kBoard[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            SlotBase* slot = controller.slotList(x, y);
            ItemBase* item = controller.itemList(x, y);
            ASSERT_NE(slot, nullptr);
            ASSERT_NE(item, nullptr);
            // A bubble cell also holds a normal piece, while an underscore is an ordinary cell
            // with no piece; any other character but the dot is a plain cell with a piece.
            const SlotType slotType = c == '.'   ? SlotType::SlotNull
                                      : c == 'b' ? SlotType::SlotBubble
                                                 : SlotType::SlotNormal;
            const ItemType itemType = c == '.' || c == '_' ? ItemType::ItemNull : ItemType::ItemNormal;
            EXPECT_EQ(slot->SlotType, slotType) << x << "," << y;
            EXPECT_EQ(item->ItemType, itemType) << x << "," << y;
            EXPECT_EQ(item->CanMatch, itemType == ItemType::ItemNormal);
            EXPECT_EQ(item->CanFall, itemType == ItemType::ItemNormal);
            EXPECT_EQ(std::pair(slot->X, slot->Y), std::pair(x, y));
            EXPECT_EQ(std::pair(item->X, item->Y), std::pair(x, y));
            // IsEmpty is false for every position, gaps and pieceless cells included, so it does
            // not tell whether a piece of a real kind is there.
            EXPECT_FALSE(slot->IsEmpty);
            EXPECT_TRUE(slot->gameObject->ActiveSelf());
            EXPECT_TRUE(item->gameObject->ActiveSelf());
        }
    }
    EXPECT_EQ(controller.itemList(0, 7)->Value, 4) << "a colour in the map is kept";
}

TEST_F(BoardConstructionTest, CellsArePlacedByTheFormulaAndPiecesRestInTheirCells) {
    MatchController& controller = OpenBoard(game, kBoard);
    ExpectNear(controller.transform().localPosition, {0.f, -1.f, 0.f}, "controller");
    EXPECT_FLOAT_EQ(controller.matchMap->scale, 8.f / 9.f);
    EXPECT_FLOAT_EQ(controller.matchMap->distance, 0.85f);

    const float pitch = 0.85f * 8.f / 9.f;
    SlotBase* topLeft = controller.slotList(0, 0);
    // Nine columns put the first one 4 pitches left of the middle, 4 x 0.7556 = 3.022; six rows
    // put the top one 2.5 pitches up, 1.889.
    ExpectNear(topLeft->transform().localPosition, {-3.022f, 1.889f, 0.f}, "top-left cell");
    ExpectNear(controller.slotList(5, 8)->transform().localPosition, {3.022f, -1.889f, 0.f}, "bottom-right cell");
    ExpectNear(controller.slotList(3, 5)->transform().localPosition - topLeft->transform().localPosition,
               {5 * pitch, -3 * pitch, 0.f}, "pitch");
    ExpectNear(topLeft->transform().localScale, glm::vec3(8.f / 9.f), "cell scale");

    SlotBase* slot = controller.slotList(3, 5);
    ItemBase* item = controller.itemList(3, 5);
    EXPECT_EQ(slot->gameObject->name, "03---05");
    EXPECT_EQ(item->gameObject->name, "03---05");
    EXPECT_EQ(slot->gameObject->Parent(), controller.gameObject);
    EXPECT_EQ(item->gameObject->Parent(), slot->gameObject);
    ExpectNear(item->transform().localPosition, glm::vec3(0.f), "piece in its cell");
    // The piece keeps scale 1 because it hangs under its cell and takes the cell's 8/9 from it.
    ExpectNear(item->transform().localScale, glm::vec3(1.f), "piece scale");
    ExpectNear(item->transform().GetPosition(), slot->transform().GetPosition(), "piece in the scene");
}

TEST_F(BoardConstructionTest, TopAndBottomRowsOfEachColumnSkipGaps) {
    MatchController& controller = OpenBoard(game, kBoard);
    // Column 4 has cells in rows 2 to 4, hence 2 here and 4 below. The gap inside column 7 changes
    // neither end, and column 0, all gaps, stays at 0 in both lists.
    EXPECT_EQ(controller.matchMap->topX, (std::vector<int>{0, 0, 0, 0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(controller.matchMap->bottomX, (std::vector<int>{0, 5, 5, 5, 4, 5, 5, 5, 5}));
}

TEST_F(BoardConstructionTest, ASquareBoardOfNineHasTheSamePitchAsSixByNine) {
    MatchController& controller = OpenBoard(game, std::vector<std::string>(9, "ooooooooo"));
    const glm::vec3 step =
        controller.slotList(0, 1)->transform().localPosition - controller.slotList(0, 0)->transform().localPosition;
    // 0.85 x 8 / 9 = 0.7556, as on the six-row board: three more rows do not shrink the cells.
    EXPECT_NEAR(step.x, 0.756f, kNear);
    ExpectNear(controller.slotList(4, 4)->transform().localPosition, glm::vec3(0.f), "middle cell");
}

TEST_F(BoardConstructionTest, RandomColoursComeFromTheLevelColours) {
    MatchController& controller = OpenBoard(game, std::vector<std::string>(8, "oooooooo"), "2,4");
    std::set<int> seen;
    for (ItemBase* item : controller.itemList) seen.insert(item->Value);
    // The sets must be equal, so both colours have to turn up and no other may; 64 pieces make it
    // very unlikely that one of two is missing by chance.
    EXPECT_EQ(seen, (std::set<int>{2, 4}));
}

TEST_F(BoardConstructionTest, PiecesShowTheirColourWithoutPreviewOrGlow) {
    MatchController& controller = OpenBoard(game, {"123", "456"});
    for (ItemBase* item : controller.itemList) {
        auto* normal = dynamic_cast<ItemNormal*>(item);
        ASSERT_NE(normal, nullptr);
        EXPECT_EQ(normal->picture->sprite, "ItemNormal" + std::to_string(normal->Value));
        EXPECT_EQ(normal->picture->sortingLayer, ToInt(SortingLayer::Item));
        EXPECT_FALSE(normal->tipLight->ActiveSelf());
    }
}

TEST_F(BoardConstructionTest, AKindWithoutTemplateBuildsNothing) {
    MatchController& controller = OpenBoard(game, {"oo"});
    ItemBase* const before = controller.itemList(0, 0);
    LevelDocument document = controller.matchMap->Document();
    // Only the second cell is bad, so a build that went cell by cell without checking first would
    // already have replaced the first.
    document.cells[1].itemType = static_cast<ItemType>(99);
    const std::size_t idleBefore = ManagerPool::Instance()->poolSlot->IdleCount(SlotType::SlotNormal);

    const engine::LogCapture log;
    EXPECT_FALSE(controller.matchMap->InitItemAndSlot(controller, document));
    EXPECT_TRUE(log.Contains("Prefab/Item/")) << log.Text();
    EXPECT_EQ(controller.itemList(0, 0), before) << "the board stays as it was";
    EXPECT_EQ(ManagerPool::Instance()->poolSlot->IdleCount(SlotType::SlotNormal), idleBefore);
}

TEST_F(BoardConstructionTest, ANewPieceWithoutTemplateRefusesTheLevelNamingItsEntry) {
    MatchController& controller = OpenBoard(game, {"oL"});
    ItemBase* const before = controller.itemList(0, 0);
    // Set only once the first board is open, and kept through both cases below.
    const ScopedTemplate noBombs("Prefab/Item/ItemBomb", nullptr);
    struct Case {
        std::vector<LevelItemEntry> resetItem;
        std::vector<LevelCappedItemEntry> forceResetItem;
        std::string message;
    };
    // Entries count from 0 in each list: the bomb stands second in the first case, hence entry 1,
    // and first in the second, hence entry 0.
    const Case cases[] = {
        {{{ItemType::ItemNormal, 0}, {ItemType::ItemBomb, 11}}, {}, "<ResetItem> entry 1: Prefab/Item/ItemBomb"},
        {{{ItemType::ItemNormal, 0}}, {{ItemType::ItemBomb, 21, 2}}, "<ForceResetItem> entry 0: Prefab/Item/ItemBomb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        LevelDocument document = controller.matchMap->Document();
        // With a normal piece in this cell too, the reset lists are the only place that needs the
        // bomb.
        document.cells[1].itemType = ItemType::ItemNormal;
        document.resetItem = c.resetItem;
        document.forceResetItem = c.forceResetItem;
        // A new capture per case, so the first case's message cannot satisfy the second.
        const engine::LogCapture log;
        EXPECT_FALSE(controller.matchMap->InitItemAndSlot(controller, document));
        EXPECT_TRUE(log.Contains(c.message)) << log.Text();
        EXPECT_EQ(controller.itemList(0, 0), before) << "the board stays as it was";
    }
}

}  // namespace
