/*
 * Checks edits made in place on a parsed level document: painting cells with a brush, changing the
 * move count, and toggling colours and goals. Each test starts from a document read from the
 * shared level text, applies edits and compares both the returned flag and the fields they touch.
 * Edited documents are also written out and parsed again, so an edit that the parser would refuse,
 * or that gets lost in the text, fails the test.
 */
#include "game/board/LevelEdit.h"

#include <gtest/gtest.h>

#include <variant>

#include "support/LevelText.h"

namespace {

// Parses the text anew on each call, so edits to one document never reach the next. If the shared
// text stopped parsing, std::get would throw and end the test there.
LevelDocument GoodDocument() { return std::get<LevelDocument>(LevelDocument::Parse(LevelText())); }

// Uses the parser as the judge of a valid edit: the text must parse, and the result must equal the
// document it came from. A parse error is reported with its description before false is returned,
// and the holds_alternative check keeps std::get from throwing.
bool ReadsBack(const LevelDocument& document) {
    const LevelDocumentResult result = LevelDocument::Parse(document.ToText());
    if (const auto* error = std::get_if<LevelDocumentError>(&result)) ADD_FAILURE() << error->Describe("edited");
    return std::holds_alternative<LevelDocument>(result) && std::get<LevelDocument>(result) == document;
}

TEST(LevelEditTest, PaintingPutsCellsAndPiecesTogetherSoThatTheDocumentStillReads) {
    const LevelItemEntry box{ItemType::ItemBoxIron, 0};
    // An empty brush member makes no choice of its own, and the cell is completed around it: a
    // normal slot on a gap brings a plain piece along, and a box on a gap brings a normal slot.
    struct Case {
        const char* what;
        int x, y;  // in the good level: (0,3) is a gap, (0,0) a cell with a plain piece
        LevelBrush brush;
        LevelCell expected;
        bool changed;
    };
    const Case cases[] = {
        {"a gap empties the cell",
         0,
         0,
         {SlotType::SlotNull, {}, {}},
         {SlotType::SlotNull, 0, ItemType::ItemNull, 0},
         true},
        {"a cell on a gap gets a piece",
         0,
         3,
         {SlotType::SlotNormal, {}, {}},
         {SlotType::SlotNormal, 0, ItemType::ItemNormal, 0},
         true},
        {"a piece on a gap makes a cell",
         0,
         3,
         {{}, box, {}},
         {SlotType::SlotNormal, 0, ItemType::ItemBoxIron, 0},
         true},
        {"a bubble cell keeps its piece",
         0,
         0,
         {SlotType::SlotBubble, {}, {}},
         {SlotType::SlotBubble, 0, ItemType::ItemNormal, 0},
         true},
        {"the same again changes nothing",
         0,
         0,
         {{}, LevelItemEntry{ItemType::ItemNormal, 0}, {}},
         {SlotType::SlotNormal, 0, ItemType::ItemNormal, 0},
         false},
    };
    for (const Case& c : cases) {
        LevelDocument document = GoodDocument();
        EXPECT_EQ(LevelEdit::Paint(document, c.x, c.y, c.brush), c.changed) << c.what;
        EXPECT_EQ(document.Cell(c.x, c.y), c.expected) << c.what;
        EXPECT_TRUE(ReadsBack(document)) << c.what;
    }
    LevelDocument document = GoodDocument();
    // x counts rows and y columns. The board has two rows, so row 2 is the first one past the end.
    EXPECT_FALSE(LevelEdit::Paint(document, 2, 0, {{}, box, {}})) << "off the board";
    EXPECT_FALSE(LevelEdit::Paint(document, 0, -1, {{}, box, {}})) << "off the board";
}

TEST(LevelEditTest, MovesColoursAndGoalsStayWithinWhatALevelMayAsk) {
    LevelDocument document = GoodDocument();
    // The result is clamped, not refused, so the large step still counts as a change. At the
    // minimum a further -1 alters nothing and returns false.
    EXPECT_TRUE(LevelEdit::ChangeMoves(document, -1000));
    EXPECT_EQ(document.move, LevelDocument::moveMin);
    EXPECT_FALSE(LevelEdit::ChangeMoves(document, -1));

    // Removing the only colour would leave an empty list, which the parser refuses. Adding 5 and
    // then 1 must give 1, 2, 5, so the list is kept in ascending order and not in order of
    // toggling.
    document.normalItemColor = {2};
    EXPECT_FALSE(LevelEdit::ToggleColour(document, 2)) << "the last colour stays";
    EXPECT_TRUE(LevelEdit::ToggleColour(document, 5));
    EXPECT_TRUE(LevelEdit::ToggleColour(document, 1));
    EXPECT_EQ(document.normalItemColor, (std::vector<int>{1, 2, 5}));

    document.goal = {{ItemType::ItemNormal, 1, 5}};
    const LevelItemEntry iron{ItemType::ItemBoxIron, 0};
    EXPECT_FALSE(LevelEdit::ChangeGoal(document, iron, -5)) << "no goal to lower";
    // Raising a goal that does not exist adds it at the end with 5; the second call finds that
    // entry and raises it to 10.
    EXPECT_TRUE(LevelEdit::ChangeGoal(document, iron, 5));
    EXPECT_TRUE(LevelEdit::ChangeGoal(document, iron, 5));
    EXPECT_EQ(document.goal.back(), (LevelGoalEntry{ItemType::ItemBoxIron, 0, 10}));
    // Lowering 5 by 5 reaches zero, which removes the entry and leaves the iron box as the only
    // goal. The same step to zero is then refused for that one.
    EXPECT_TRUE(LevelEdit::ChangeGoal(document, {ItemType::ItemNormal, 1}, -5));
    ASSERT_EQ(document.goal.size(), 1u);
    EXPECT_FALSE(LevelEdit::ChangeGoal(document, iron, -10)) << "the last goal stays";
    EXPECT_TRUE(ReadsBack(document));
}

TEST(LevelEditTest, ABlockIsPaintedWholeAndPaintingAnyOfItsCellsBreaksItWhole) {
    LevelDocument document = GoodDocument();  // two rows of four cells, (0,3) a gap
    // A bear covers two by two cells, with the painted cell at its upper left. The units of a
    // cell's value keep the brush's 3 and the tens tell the part: 23 at the upper right, 43 at the
    // lower right.
    const LevelBrush bear{{}, LevelItemEntry{ItemType::ItemBear, 3}, {}};
    EXPECT_FALSE(LevelEdit::Paint(document, 0, 3, bear)) << "no room right of the last column";
    EXPECT_FALSE(LevelEdit::Paint(document, 1, 0, bear)) << "no room under the last row";

    ASSERT_TRUE(LevelEdit::Paint(document, 0, 2, bear));
    EXPECT_EQ(document.Cell(0, 3), (LevelCell{SlotType::SlotNormal, 0, ItemType::ItemBear, 23})) << "the gap is filled";
    EXPECT_EQ(document.Cell(1, 3).itemValue, 43);
    EXPECT_TRUE(ReadsBack(document));

    // A second block over half of the first takes its place; the half left over becomes plain.
    ASSERT_TRUE(LevelEdit::Paint(document, 0, 1, {{}, LevelItemEntry{ItemType::ItemWatermelon, 4}, {}}));
    // The watermelon covers columns 1 and 2 and the bear covered columns 2 and 3, so column 2
    // changes hands and column 3 is the leftover half.
    EXPECT_EQ(document.Cell(0, 1).itemType, ItemType::ItemWatermelon);
    EXPECT_EQ(document.Cell(0, 3).itemType, ItemType::ItemNormal);
    EXPECT_TRUE(ReadsBack(document));

    // Cell (1,2) is the lower right part of the watermelon. The loop covers all four of its cells,
    // yet only the painted one is checked to be a gap.
    ASSERT_TRUE(LevelEdit::Paint(document, 1, 2, {SlotType::SlotNull, {}, {}}));
    for (int x = 0; x < 2; ++x)
        for (int y = 1; y < 3; ++y) EXPECT_NE(document.Cell(x, y).itemType, ItemType::ItemWatermelon) << x << "," << y;
    EXPECT_EQ(document.Cell(1, 2).slotType, SlotType::SlotNull);
    EXPECT_TRUE(ReadsBack(document));
}

}  // namespace
