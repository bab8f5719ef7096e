/*
 * Checks how the level reader treats pieces that cover 2 x 2 cells. Each malformed board is turned
 * into level text by SpacedLevel and parsed, and the reader must answer with an error that names
 * the cell, the value found there and what is wrong with it. Two further tests cover a board made
 * up of whole blocks, which is accepted, and a block listed among the new pieces, which is
 * refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "game/board/LevelDocument.h"
#include "support/SpacedLevel.h"

namespace {

// One malformed board and the answer it must get. Each string is a row, from the top down, with
// its cells parted by spaces; a cell is a kind*value pair or a bare value such as 3.
struct RefusedBlock {
    const char* name;
    std::vector<std::string> rows;
    const char* fault;  // the one line the reader answers
};

class RefusedBlockTest : public ::testing::TestWithParam<RefusedBlock> {};

// Cells are numbered row by row, so row 2, column 0 of a 3 x 3 board is cell 6. In a value such as
// 32 the tens give the part, 3, and the units the block's value, 2. Part 1 is top left, part 2 to
// its right, part 3 below it and part 4 diagonally across, which is why a lone 42 at row 0, column
// 0 looks for its part 1 at row -1, column -1.
TEST_P(RefusedBlockTest, IsRefusedWithALineNamingTheCell) {
    const LevelDocumentResult read = LevelDocument::Parse(SpacedLevel(GetParam().rows, "1*1*5", "3"));
    const auto* error = std::get_if<LevelDocumentError>(&read);
    // Must be fatal: for an accepted level the pointer is null, and the checks below read through
    // it.
    ASSERT_NE(error, nullptr) << "the block reached the board";
    EXPECT_EQ(error->element, "Map");
    EXPECT_EQ(error->fault, GetParam().fault);
}

// GoogleTest builds the test's name from this, so every case needs a unique name without spaces or
// punctuation.
std::string CaseName(const ::testing::TestParamInfo<RefusedBlock>& info) { return info.param.name; }

// The bear's parts are 16*1x (strength x); the board is 3 x 3 unless the case needs more.
INSTANTIATE_TEST_SUITE_P(
    MalformedBlocks, RefusedBlockTest,
    ::testing::Values(
        RefusedBlock{
            "PartZero",
            {"16*2 16*22 3", "16*32 16*42 3", "3 3 3"},
            "cell 0 (row 0, column 0), piece value: 2 is not part 1 to 4 of a 2 x 2 block (part x 10 + value)"},
        RefusedBlock{
            "PartFive",
            {"16*12 16*52 3", "16*32 16*42 3", "3 3 3"},
            "cell 1 (row 0, column 1), piece value: 52 is not part 1 to 4 of a 2 x 2 block (part x 10 + value)"},
        RefusedBlock{"MissingPart2",
                     {"16*12 3 3", "16*32 16*42 3", "3 3 3"},
                     "cell 0 (row 0, column 0), piece value: 12 is part 1 of a 2 x 2 block, but its part 2 is not at "
                     "row 0, column 1"},
        RefusedBlock{"PartsSwapped",
                     {"16*12 16*32 3", "16*22 16*42 3", "3 3 3"},
                     "cell 0 (row 0, column 0), piece value: 12 is part 1 of a 2 x 2 block, but its part 2 is not at "
                     "row 0, column 1"},
        RefusedBlock{"CutByTheBottomEdge",
                     {"3 3 3", "3 3 3", "16*12 16*22 3"},
                     "cell 6 (row 2, column 0), piece value: 12 is part 1 of a 2 x 2 block, but its part 3 is not at "
                     "row 3, column 0"},
        RefusedBlock{"CutByTheRightEdge",
                     {"3 3 16*12", "3 3 16*32", "3 3 3"},
                     "cell 2 (row 0, column 2), piece value: 12 is part 1 of a 2 x 2 block, but its part 2 is not at "
                     "row 0, column 3"},
        RefusedBlock{"PartOfAnotherKind",
                     {"16*12 16*22 3", "16*32 17*42 3", "3 3 3"},
                     "cell 0 (row 0, column 0), piece value: 12 is part 1 of a 2 x 2 block, but its part 4 is not at "
                     "row 1, column 1"},
        RefusedBlock{"ValuesDisagree",
                     {"16*12 16*22 3", "16*33 16*42 3", "3 3 3"},
                     "cell 0 (row 0, column 0), piece value: 12 is part 1 of a 2 x 2 block of value 2, but its part 3 "
                     "at row 1, column 0 has value 3"},
        RefusedBlock{"OrphanPart",
                     {"3 16*22 3", "3 3 3", "3 3 3"},
                     "cell 1 (row 0, column 1), piece value: 22 is part 2 of a 2 x 2 block, but no part 1 of its kind "
                     "stands at row 0, column 0"},
        RefusedBlock{"OrphanBottomPart",
                     {"3 3 3", "3 3 3", "16*32 3 3"},
                     "cell 6 (row 2, column 0), piece value: 32 is part 3 of a 2 x 2 block, but no part 1 of its kind "
                     "stands at row 1, column 0"},
        RefusedBlock{"OrphanPartOffTheBoard",
                     {"16*42 3 3", "3 3 3", "3 3 3"},
                     "cell 0 (row 0, column 0), piece value: 42 is part 4 of a 2 x 2 block, but no part 1 of its kind "
                     "stands at row -1, column -1"},
        RefusedBlock{
            "SodaBoxOfAnUnknownLayout",
            {"18*12 18*22 3", "18*32 18*42 3", "3 3 3"},
            "cell 0 (row 0, column 0), piece value: 12 is not a soda box of layout 0 or 1 (part x 10 + layout)"},
        RefusedBlock{"IceCreamPartOutOfRange",
                     {"20*10 20*20 3", "20*30 20*60 3", "3 3 3"},
                     "cell 4 (row 1, column 1), piece value: 60 is not part 1 to 4 of a 2 x 2 block (part x 10 + "
                     "value)"}),
    CaseName);

// Blocks of four kinds fill a 4 x 4 board and touch each other, so a neighbour of another kind
// must not be mistaken for a wrong part. The first block holds 13 and 23 above 33 and 43: parts 1
// to 4, all of value 3.
TEST(BlockLayout, WholeBlocksSideBySideAreRead) {
    const LevelDocumentResult read = LevelDocument::Parse(SpacedLevel(
        {"16*13 16*23 17*14 17*24", "16*33 16*43 17*34 17*44", "18*11 18*21 20*10 20*20", "18*31 18*41 20*30 20*40"},
        "1*1*5", "3"));
    EXPECT_TRUE(std::holds_alternative<LevelDocument>(read));
}

TEST(BlockLayout, ABlockCannotDropInAsANewPiece) {
    std::string level = SpacedLevel({"3 3", "3 3"}, "1*1*5", "3");
    // The 14 characters replaced are the 11 of the opening tag and the 3 of its first entry. The
    // new value 11 is a proper part 1 of value 1, so only the kind can be the reason for the
    // refusal.
    level.replace(level.find("<ResetItem>1*0"), 14, "<ResetItem>16*11");
    const LevelDocumentResult read = LevelDocument::Parse(level);
    const auto* error = std::get_if<LevelDocumentError>(&read);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->fault, "entry 0, type: 16 is a 2 x 2 block, which cannot drop in as a new piece");
}

}  // namespace
