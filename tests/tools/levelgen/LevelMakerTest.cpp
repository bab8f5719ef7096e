/*
 * Turns recipe text into level documents and checks the result cell by cell. Parsed reads the
 * recipe, MakeLevelDocument builds the document's text for its first level, and Make reads that
 * text back with LevelDocument::Parse, so the tests see what was written out and not the maker's
 * own state. Two tables cover refusals: recipes the maker cannot fit on the board, and documents
 * that are made and read well but that CheckLevelDocument turns down.
 */
#include "tools/levelgen/LevelMaker.h"

#include <gtest/gtest.h>

#include "tools/levelgen/LevelCheck.h"

namespace {

// Uses ADD_FAILURE because the ASSERT macros cannot be used in a function that returns a value.
// After a fault the std::get below throws and ends the test, with the description already
// reported.
Recipe Parsed(const std::string& text) {
    auto parsed = Recipe::Parse(text);
    if (auto* error = std::get_if<RecipeError>(&parsed)) ADD_FAILURE() << error->Describe("recipe");
    return std::get<Recipe>(std::move(parsed));
}

// The document of the recipe's only level, read back by the game's reader.
struct Made {
    std::string text;
    LevelDocument document;
};

// Makes only the recipe's first level. A recipe the maker refuses fails the test and gives an
// empty Made; a document the reader refuses fails it too, and then std::get throws.
Made Make(const std::string& recipeText) {
    const Recipe recipe = Parsed(recipeText);
    const auto made = MakeLevelDocument(recipe, recipe.levels.at(0));
    if (const auto* error = std::get_if<RecipeError>(&made)) {
        ADD_FAILURE() << error->Describe("recipe");
        return {};
    }
    const std::string& text = std::get<std::string>(made);
    auto parsed = LevelDocument::Parse(text);
    if (const auto* error = std::get_if<LevelDocumentError>(&parsed)) ADD_FAILURE() << error->Describe("made");
    return {text, std::get<LevelDocument>(parsed)};
}

// Goes row by row, x being the row and y the column, so the list is sorted. Tests compare it with
// lists in that order and take its front as the top left cell.
std::vector<std::pair<int, int>> CellsOf(const LevelDocument& document, ItemType type) {
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x < document.rows; ++x)
        for (int y = 0; y < document.columns; ++y)
            if (document.Cell(x, y).itemType == type) cells.emplace_back(x, y);
    return cells;
}

// Mixes the kinds of placement on one board: mirrored, kept to a region, a piece of 2x2 cells, and
// bubbles under the pieces.
constexpr const char* kBusyLevel =
    "level 70: board octagon 9x9; moves 25; colours 5; put egg 6 top mirror; put cake*2 5 middle; put bear 2 any "
    "mirror; bubbles 12 bottom; goal egg all; goal bubble all; goal normal*3 20\n";

TEST(LevelMakerTest, TheSameRecipeAndSeedGiveTheSameLevel) {
    const Made first = Make(kBusyLevel);
    EXPECT_EQ(Make(kBusyLevel).text, first.text);
    // Position 9 is just after "level 70:", so the seed becomes the first clause of the level.
    EXPECT_NE(Make(std::string(kBusyLevel).insert(9, " seed 3;")).text, first.text);
    EXPECT_EQ(first.document.move, 25);
    EXPECT_EQ(first.document.normalItemColor, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(LevelMakerTest, PlacesEveryPieceAskedForInsideItsRegionAndCountsGoalsOfAll) {
    const Made made = Make(kBusyLevel);
    const LevelDocument& level = made.document;
    const auto eggs = CellsOf(level, ItemType::ItemEgg);
    ASSERT_EQ(eggs.size(), 6u);
    // The board has 9 rows, so the top third is rows 0 to 2. An egg on the middle column, 4,
    // mirrors onto itself and passes.
    for (const auto& [x, y] : eggs) {
        EXPECT_LT(x, 3) << "an egg below the top third";
        // Mirrored: the same piece stands across the middle.
        EXPECT_EQ(level.Cell(x, level.columns - 1 - y).itemType, ItemType::ItemEgg);
    }
    EXPECT_EQ(CellsOf(level, ItemType::ItemCake).size(), 5u);
    int bubbles = 0;
    for (const LevelCell& cell : level.cells) {
        bubbles += cell.slotType == SlotType::SlotBubble;
        // A piece on a bubble would hide the goal at the opening, whichever was placed first.
        if (cell.slotType == SlotType::SlotBubble) {
            EXPECT_EQ(cell.itemType, ItemType::ItemNormal);
        }
        // Gaps in the board's shape must stay without a piece.
        if (cell.slotType == SlotType::SlotNull) {
            EXPECT_EQ(cell.itemType, ItemType::ItemNull);
        }
    }
    EXPECT_EQ(bubbles, 12);
    // By now each "all" has become a number: 6 eggs and 12 bubbles. The middle figure is the
    // piece's value, here colour 3 for the plain pieces.
    EXPECT_EQ(level.goal,
              (std::vector<LevelGoalEntry>{
                  {ItemType::ItemEgg, 0, 6}, {ItemType::SlotBubble, 0, 12}, {ItemType::ItemNormal, 3, 20}}));
}

// On a board of odd width a lone piece may stand on the middle column, but never so that an even
// count is left one short of a pair, whatever the seed draws first.
TEST(LevelMakerTest, AnEvenMirroredCountFillsPairsOnAnOddBoard) {
    // A 3x3 board has three mirrored pairs and three middle cells. Six eggs fit as three pairs, or
    // as two pairs and two in the middle; a single egg in the middle would leave five, which pairs
    // alone cannot make up. Twenty seeds vary the draw.
    for (int seed = 1; seed <= 20; ++seed) {
        const Made made =
            Make("level 60: board rect 3x3; moves 9; seed " + std::to_string(seed) + "; put egg 6 mirror; goal egg all\n");
        EXPECT_EQ(CellsOf(made.document, ItemType::ItemEgg).size(), 6u) << "seed " << seed;
    }
}

// A tutorial points at a cell, so a piece placed "at" one stands there and nowhere else.
TEST(LevelMakerTest, APieceAtACellStandsThere) {
    // Cells are given as row,column from zero. The bear's cell is its top left one, and the egg at
    // column 0 of 6 has its mirror at column 5.
    const Made made = Make(
        "level 60: board rect 6x6; moves 9; put bomb*30 1 at 2,1; put bear 1 at 3,3; put egg 2 at 0,0 mirror; goal "
        "bear all; goal egg all\n");
    EXPECT_EQ(CellsOf(made.document, ItemType::ItemBomb), (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(CellsOf(made.document, ItemType::ItemBear),
              (std::vector<std::pair<int, int>>{{3, 3}, {3, 4}, {4, 3}, {4, 4}}));
    EXPECT_EQ(CellsOf(made.document, ItemType::ItemEgg), (std::vector<std::pair<int, int>>{{0, 0}, {0, 5}}));
}

TEST(LevelMakerTest, ATwoByTwoPieceTakesFourCellsNumberedFromItsTopLeft) {
    const LevelDocument level =
        Make("level 60: board rect 6x6; moves 9; put bear*0 1 rows 2-3; goal bear all").document;
    const auto bear = CellsOf(level, ItemType::ItemBear);
    ASSERT_EQ(bear.size(), 4u);
    const auto [x, y] = bear.front();
    // The bear is two rows high and its region is rows 2-3, so its top row can only be 2.
    EXPECT_EQ(x, 2);
    // The tens of the value number the quarters in reading order: 10 and 20 above, 30 and 40
    // below.
    EXPECT_EQ(level.Cell(x, y).itemValue, 10);
    EXPECT_EQ(level.Cell(x, y + 1).itemValue, 20);
    EXPECT_EQ(level.Cell(x + 1, y).itemValue, 30);
    EXPECT_EQ(level.Cell(x + 1, y + 1).itemValue, 40);
    // One bear, though it fills four cells.
    EXPECT_EQ(level.goal.at(0).count, 1);
}

// A goal of "all" counts what the goal counts: a watermelon's slices, a crate's bottles, a bear once.
TEST(LevelMakerTest, AGoalOfAllCountsWhatItsKindReports) {
    const LevelDocument level = Make(
                                    "level 60: board rect 8x8; moves 9; colours 5; put watermelon*3 2 top; put "
                                    "sodabox 1 bottom; put bear*2 1 middle; goal watermelon all; goal sodabox all; "
                                    "goal bear all")
                                    .document;
    // Two watermelons of value 3 give three slices each, 6 in all. The one crate gives 5, and the
    // bear gives 1 whatever its value.
    EXPECT_EQ(level.goal.at(0).count, 6);
    EXPECT_EQ(level.goal.at(1).count, 5);
    EXPECT_EQ(level.goal.at(2).count, 1);
}

// Coloured balloons count for the balloon goal too: a second goal of "all" asks only for what the
// first leaves, else it could never be met.
TEST(LevelMakerTest, AGoalOfAllLeavesWhatEarlierGoalsOfItsKindClaim) {
    const LevelDocument level = Make(
                                    "level 60: board rect 8x8; moves 9; put ballnormal 6; put ballcolor*0 4; goal "
                                    "ballnormal 3; goal ballnormal all")
                                    .document;
    // Six plain and four coloured balloons make 10; the first goal claims 3, so "all" is left with
    // 7.
    EXPECT_EQ(level.goal,
              (std::vector<LevelGoalEntry>{{ItemType::ItemBallNormal, 0, 3}, {ItemType::ItemBallNormal, 0, 7}}));
}

// In a drawn shape x is a cell and a dot is a gap, and the drawing sets the board's size, here 3
// rows of 4. Rows count from zero, so the fill takes the whole bottom row; it has no count of its
// own, and the goal finds 4.
TEST(LevelMakerTest, ADrawnShapeLeavesGapsWhereItsRowsSay) {
    const LevelDocument level =
        Make(
            "shape cup\n x..x\n xxxx\n xxxx\nend\nlevel 60: board cup; moves 9; fill boxnormal*2 rows 2-2; goal "
            "boxnormal all")
            .document;
    EXPECT_EQ(level.rows, 3);
    EXPECT_EQ(level.columns, 4);
    EXPECT_EQ(level.Cell(0, 1).slotType, SlotType::SlotNull);
    EXPECT_EQ(level.Cell(0, 0).slotType, SlotType::SlotNormal);
    EXPECT_EQ(level.Cell(2, 3), (LevelCell{SlotType::SlotNormal, 0, ItemType::ItemBoxNormal, 2}));
    EXPECT_EQ(level.goal.at(0).count, 4);
}

// `fault` is a piece of the message the maker must give.
struct MakeFaultCase {
    const char* name;
    const char* recipe;
    const char* fault;
};

class LevelMakerFaultTest : public ::testing::TestWithParam<MakeFaultCase> {};

TEST_P(LevelMakerFaultTest, RefusesWhatTheBoardCannotHold) {
    const Recipe recipe = Parsed(GetParam().recipe);
    const auto made = MakeLevelDocument(recipe, recipe.levels.at(0));
    ASSERT_TRUE(std::holds_alternative<RecipeError>(made));
    const RecipeError& error = std::get<RecipeError>(made);
    // The fault is laid to the line where the level starts, even when a shape is drawn above it,
    // as in OnlyAPocketLeft.
    EXPECT_EQ(error.line, recipe.levels.at(0).line);
    EXPECT_NE(error.fault.find(GetParam().fault), std::string::npos) << error.fault;
}

// The first number in "room for only" is how many pieces did fit: 9 eggs fill a 3x3 board, so the
// tenth is refused. In FillOfAFullRegion the eggs have taken rows 0 and 1 before the cakes ask for
// row 1, since placements are carried out in the order written.
INSTANTIATE_TEST_SUITE_P(
    Recipes, LevelMakerFaultTest,
    ::testing::Values(
        MakeFaultCase{"MorePiecesThanCells", "level 60: board rect 3x3; moves 9; put egg 10; goal egg all",
                      "room for only 9 of 10"},
        // Three mirrored pieces need the middle column, which a board of even width has not.
        MakeFaultCase{"OddMirrorOnAnEvenBoard", "level 60: board rect 4x4; moves 9; put egg 3 mirror; goal egg all",
                      "room for only 2 of 3 mirrored"},
        // The top cell of the drawn shape has only the cell below it.
        MakeFaultCase{"OnlyAPocketLeft",
                      "shape t\n .x.\n xxx\nend\nlevel 60: board t; moves 9; put egg 1 rows 0-0; goal egg all",
                      "room for only 0 of 1"},
        MakeFaultCase{"ACellTakenAlready",
                      "level 60: board rect 4x4; moves 9; put egg 1 at 1,1; put cake*1 1 at 1,1; goal egg all",
                      "room for only 0 of 1"},
        MakeFaultCase{"ACellOffTheBoard", "level 60: board rect 4x4; moves 9; put egg 1 at 5,1; goal egg all",
                      "room for only 0 of 1"},
        MakeFaultCase{"UnknownShape", "level 60: board blob 4x4; moves 9; goal egg 3", "'blob' is neither"},
        MakeFaultCase{"AllOfNothing", "level 60: board rect 4x4; moves 9; goal egg all", "no placement put"},
        MakeFaultCase{"AllPlainPieces", "level 60: board rect 4x4; moves 9; goal normal*1 all", "needs a count"},
        MakeFaultCase{"FillOfAFullRegion",
                      "level 60: board rect 4x4; moves 9; fill egg rows 0-1; fill cake*1 rows 1-1; goal egg all",
                      "no free cell"}),
    [](const ::testing::TestParamInfo<MakeFaultCase>& param) { return std::string(param.param.name); });

TEST(LevelCheckTest, AcceptsAMadeLevel) {
    const char* recipe =
        "level 70: board hourglass 9x9; moves 25; colours 5; put egg 6 top mirror; put lock*10 4 bottom; bubbles 12 "
        "bottom; goal egg all; goal bubble all; goal normal*3 20\n";
    // No value means no fault was found.
    EXPECT_EQ(CheckLevelDocument(Make(recipe).text), std::nullopt);
}

struct CheckCase {
    const char* name;
    const char* recipe;
    const char* fault;
};

// Kept apart from the maker's faults: these recipes must get through Make without a failure, so
// that the refusal comes from CheckLevelDocument alone.
class LevelCheckFaultTest : public ::testing::TestWithParam<CheckCase> {};

// Documents the reader takes but the game could not finish.
TEST_P(LevelCheckFaultTest, RefusesALevelThatCannotBePlayedOut) {
    const std::optional<std::string> fault = CheckLevelDocument(Make(GetParam().recipe).text);
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find(GetParam().fault), std::string::npos) << *fault;
}

// Each recipe asks for something play could not deliver: three colours give 1 to 3, so a goal of
// colour 5 is never met, and three bubbles cannot fill a goal of four. The board is left out,
// which a recipe may do.
INSTANTIATE_TEST_SUITE_P(
    Recipes, LevelCheckFaultTest,
    ::testing::Values(CheckCase{"EveryNewPieceCapped", "level 60: moves 9; cap normal*0*5; goal normal*1 5",
                                "every new piece is capped"},
                      CheckCase{"ColourNotPlayed", "level 60: moves 9; colours 3; goal normal*5 5", "TargetItem05"},
                      CheckCase{"GoalOfAKindNotOnTheBoard", "level 60: moves 9; put egg 3; goal cake 3",
                                "nothing in the level delivers"},
                      CheckCase{"MoreBubblesThanCells", "level 60: moves 9; bubbles 3; goal bubble 4", "4 bubbles"}),
    [](const ::testing::TestParamInfo<CheckCase>& param) { return std::string(param.param.name); });

}  // namespace
