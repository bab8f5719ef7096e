/*
 * Feeds recipe texts to Recipe::Parse and checks which side of the returned variant comes back.
 * The first three tests expect a Recipe and read its levels and shapes field by field. The table
 * at the end expects a RecipeError, with the line it points at and a telling part of its message.
 * No test needs a file, as each recipe is a string with its own line breaks.
 */
#include "tools/levelgen/Recipe.h"

#include <gtest/gtest.h>

namespace {

TEST(RecipeTest, LevelsTakeTheDefaultsSetBeforeThemAndTheirOwnDirectives) {
    const auto parsed = Recipe::Parse(
        "# chapter one\n"
        "defaults: colours 5; moves 20; board octagon 9x8\n"
        "level 51: goal normal*2 30   # plain\n"
        "defaults: moves 24\n"
        "level 52: board rect 7x7; colours 1,3,6; goal egg all; put egg 6 top mirror; seed 9\n");
    // The message after << is built only when the check fails, which is when the variant holds the
    // error that std::get asks for.
    ASSERT_TRUE(std::holds_alternative<Recipe>(parsed)) << std::get<RecipeError>(parsed).Describe("r");
    const Recipe& recipe = std::get<Recipe>(parsed);
    // An ASSERT, since the lines below index into the list.
    ASSERT_EQ(recipe.levels.size(), 2u);
    const LevelRecipe& first = recipe.levels[0];
    EXPECT_EQ(first.level, 51);
    EXPECT_EQ(first.line, 3);
    // The later "moves 24" does not reach back to a level already read.
    EXPECT_EQ(first.moves, 20);
    // A single number takes the colours from 1 up to it, while a list such as 1,3,6 takes just
    // those named.
    EXPECT_EQ(first.colours, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(first.shape, "octagon");
    // Sizes are written rows first: 9x8 is 9 rows of 8 columns.
    EXPECT_EQ(first.rows, 9);
    EXPECT_EQ(first.columns, 8);
    EXPECT_FALSE(first.seed);
    // Level looks up by level number, not by position, and gives a pointer.
    const LevelRecipe& second = *recipe.Level(52);
    // Moves come from the second defaults line; the colours and the board below are the level's
    // own and replace the defaults.
    EXPECT_EQ(second.moves, 24);
    EXPECT_EQ(second.colours, (std::vector<int>{1, 3, 6}));
    EXPECT_EQ(second.rows, 7);
    EXPECT_EQ(second.seed, 9u);
    ASSERT_EQ(second.placements.size(), 1u);
    EXPECT_EQ(second.placements[0].piece.type, ItemType::ItemEgg);
    EXPECT_EQ(second.placements[0].count, 6);
    EXPECT_EQ(second.placements[0].region.kind, RecipeRegion::Kind::Top);
    EXPECT_TRUE(second.placements[0].mirror);
    ASSERT_EQ(second.goals.size(), 1u);
    // "goal egg all" leaves the count unset, which tells it from a goal with a number.
    EXPECT_FALSE(second.goals[0].count);
}

TEST(RecipeTest, ANewPieceCanBeRepeatedInTheCycle) {
    const auto parsed = Recipe::Parse("level 60: moves 9; new normal*0^3,bomb*10; cap bomb*10*2; goal normal*1 5\n");
    ASSERT_TRUE(std::holds_alternative<Recipe>(parsed)) << std::get<RecipeError>(parsed).Describe("r");
    const LevelRecipe& level = std::get<Recipe>(parsed).levels.at(0);
    // ^3 writes the entry three times in a row, so three normals and one bomb make a cycle of
    // four, in the order written.
    EXPECT_EQ(level.newPieces, (std::vector<LevelItemEntry>{{ItemType::ItemNormal, 0},
                                                            {ItemType::ItemNormal, 0},
                                                            {ItemType::ItemNormal, 0},
                                                            {ItemType::ItemBomb, 10}}));
    // The three parts of a cap are kind, value and maximum.
    EXPECT_EQ(level.caps, (std::vector<LevelCappedItemEntry>{{ItemType::ItemBomb, 10, 2}}));
}

TEST(RecipeTest, ShapesAreDrawnRowByRow) {
    const auto parsed =
        Recipe::Parse("shape cup\n  x..x\n  xxxx\nend\nlevel 60: board cup; moves 9; goal normal*1 5\n");
    ASSERT_TRUE(std::holds_alternative<Recipe>(parsed)) << std::get<RecipeError>(parsed).Describe("r");
    // The indent before a row is not part of it, and "end" closes the shape without adding a row.
    EXPECT_EQ(std::get<Recipe>(parsed).shapes.at("cup"), (std::vector<std::string>{"x..x", "xxxx"}));
}

struct FaultCase {
    // Becomes part of the test's name, so it must be unique in the table and use letters, digits
    // or underscores.
    const char* name;
    const char* text;
    int line;
    // Part of the expected message, so the wording around it may change freely.
    const char* fault;
};

class RecipeFaultTest : public ::testing::TestWithParam<FaultCase> {};

// A designer's slip is named with its line, and nothing half-read comes back.
TEST_P(RecipeFaultTest, NamesTheLineAndTheFault) {
    const auto parsed = Recipe::Parse(GetParam().text);
    // Stops here if the text was accepted, as std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<RecipeError>(parsed));
    const RecipeError& error = std::get<RecipeError>(parsed);
    EXPECT_EQ(error.line, GetParam().line);
    EXPECT_NE(error.fault.find(GetParam().fault), std::string::npos) << error.fault;
}

INSTANTIATE_TEST_SUITE_P(
    Recipes, RecipeFaultTest,
    ::testing::Values(
        FaultCase{"UnknownDirective", "level 51: moves 9; goal normal*1 5; sprinkle 4", 1,
                  "'sprinkle' is not a directive"},
        FaultCase{"UnknownKind", "\nlevel 51: moves 9; goal carrot 5", 2, "'carrot' is not a kind of piece"},
        FaultCase{"NoMoves", "level 51: goal normal*1 5", 1, "has no moves"},
        FaultCase{"NoGoal", "level 51: moves 9", 1, "has no goal"},
        FaultCase{"LevelsOutOfOrder", "level 52: moves 9; goal egg 3\nlevel 51: moves 9; goal egg 3", 2,
                  "comes after level 52"},
        FaultCase{"MovesNotANumber", "level 51: moves many; goal egg 3", 1, "'many' is not a whole number"},
        FaultCase{"ZeroCount", "level 51: moves 9; goal egg 3; put egg 0", 1, "must be above 0"},
        FaultCase{"ColourOutOfRange", "level 51: moves 9; colours 1,7; goal egg 3", 1, "colour 7 is not 1 to 6"},
        FaultCase{"OneColourOnly", "level 51: moves 9; colours 1; goal egg 3", 1, "2 to 6 colours"},
        FaultCase{"UnknownRegion", "level 51: moves 9; goal egg 3; put egg 3 upstairs", 1,
                  "'upstairs' is not a region"},
        FaultCase{"TwoRegions", "level 51: moves 9; goal egg 3; put egg 3 top bottom", 1, "takes one region"},
        FaultCase{"BackwardSpan", "level 51: moves 9; goal egg 3; put egg 3 rows 5-2", 1, "no span"},
        FaultCase{"AtWithoutACell", "level 51: moves 9; goal egg 3; put egg 1 at", 1, "needs ROW,COLUMN"},
        FaultCase{"AtARow", "level 51: moves 9; goal egg 3; put egg 1 at 4", 1, "'4' is not ROW,COLUMN"},
        FaultCase{"PlacementInDefaults", "defaults: put egg 3", 1, "belongs to a level"},
        FaultCase{"BubblesAsAPiece", "level 51: moves 9; goal bubble 3; put bubble 3", 1, "use 'bubbles N'"},
        FaultCase{"CapWithoutMaximum", "level 51: moves 9; goal egg 3; cap egg*0", 1, "kind*value*maximum"},
        FaultCase{"BoardTooWide", "level 51: moves 9; goal egg 3; board rect 8x40", 1, "at most 32"},
        FaultCase{"RaggedShape", "shape s\n xx\n x\nend", 3, "needs 2 cells"},
        FaultCase{"ShapeWithoutEnd", "level 50: moves 9; goal egg 3\nshape s\n xx", 2, "has no 'end'"},
        FaultCase{"NotALevelLine", "levels 51 to 60", 1, "is 'level N: ...'"},
        FaultCase{"RepeatedNoTimes", "level 51: moves 9; goal egg 3; new normal*0^0", 1, "the repeat must be above 0"}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

}  // namespace
