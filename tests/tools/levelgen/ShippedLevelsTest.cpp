#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/services/Resources.h"
#include "game/board/MatchLevelMap.h"
#include "game/match/MatchTip.h"
#include "game/types/EnumNames.h"
#include "tools/levelgen/LevelCheck.h"
#include "tools/levelgen/LevelMaker.h"
#include "tools/levelgen/MapFolder.h"
#include "tools/levelgen/Recipe.h"

namespace {
namespace fs = std::filesystem;
constexpr int kLevels = 400;
// Levels from here on are made from the recipe; those before it by hand, with the tutorials.
constexpr int kFirstMade = 51;

const fs::path kContent = MEADOWPOP_CONTENT_DIR;

std::optional<std::string> Read(const fs::path& path) { return engine::Resources::ReadFile(path.string()); }

fs::path LevelFile(int level) { return kContent / "Map" / (MatchLevelMap::LevelFileName(level) + ".xml"); }

TEST(ShippedLevelsTest, EveryLevelOfTheMapCanBePlayedOut) {
    for (int level = 1; level <= kLevels; ++level) {
        const std::optional<std::string> text = Read(LevelFile(level));
        if (!text) {
            // Levels before the made ones may still be on their way; the made ones must all be there.
            EXPECT_LT(level, kFirstMade) << LevelFile(level) << " is missing";
            continue;
        }
        EXPECT_EQ(CheckLevelDocument(*text), std::nullopt) << LevelFile(level);
    }
}

std::variant<Recipe, RecipeError> ShippedRecipe() {
    const std::optional<std::string> text = Read(kContent / "levels.recipe");
    if (!text) return RecipeError{0, "cannot be read"};
    return Recipe::Parse(*text);
}

// A level file edited by hand would be lost at the next regeneration; the recipe is where it changes.
TEST(ShippedLevelsTest, TheRecipeMakesExactlyTheCommittedLevels) {
    const auto parsed = ShippedRecipe();
    ASSERT_TRUE(std::holds_alternative<Recipe>(parsed)) << std::get<RecipeError>(parsed).Describe("levels.recipe");
    const Recipe& recipe = std::get<Recipe>(parsed);
    EXPECT_EQ(recipe.levels.size(), static_cast<std::size_t>(kLevels - kFirstMade + 1));
    for (const LevelRecipe& level : recipe.levels) {
        EXPECT_GE(level.level, kFirstMade) << "the recipe would overwrite hand-made level " << level.level;
        const auto made = MakeLevelDocument(recipe, level);
        ASSERT_TRUE(std::holds_alternative<std::string>(made)) << std::get<RecipeError>(made).Describe("levels.recipe");
        EXPECT_EQ(Read(LevelFile(level.level)), std::get<std::string>(made))
            << LevelFile(level.level) << " differs from what levels.recipe makes (scripts/levels makes it again)";
    }
}

// The map as committed neither repeats itself nor goes long with nothing new, as levelgen checks it
// when it makes the levels.
TEST(ShippedLevelsTest, TheMapIsVariedAndKeepsItsPace) {
    const auto parsed = ShippedRecipe();
    ASSERT_TRUE(std::holds_alternative<Recipe>(parsed)) << std::get<RecipeError>(parsed).Describe("levels.recipe");
    const std::vector<MapLevel> map = ReadMapFolder(std::get<Recipe>(parsed), kContent / "Map");
    EXPECT_EQ(map.size(), static_cast<std::size_t>(kLevels));
    EXPECT_EQ(CheckMapVariety(map), std::vector<std::string>());
}

// A kind first met on the map comes with a tutorial that shows how it goes; the made levels bring
// no kind the hand-made ones have not shown.
TEST(ShippedLevelsTest, EveryKindFirstAppearsOnALevelWithItsTutorial) {
    std::map<ItemType, int> firstLevel;
    for (int level = 1; level <= kLevels; ++level) {
        const std::optional<std::string> text = Read(LevelFile(level));
        if (!text) {
            if (level < kFirstMade) GTEST_SKIP() << LevelFile(level) << " is not made yet";
            continue;
        }
        const LevelDocumentResult parsed = LevelDocument::Parse(*text);
        ASSERT_TRUE(std::holds_alternative<LevelDocument>(parsed)) << LevelFile(level);
        for (const LevelCell& cell : std::get<LevelDocument>(parsed).cells)
            if (cell.itemType != ItemType::ItemNull && cell.itemType != ItemType::ItemNormal)
                firstLevel.emplace(cell.itemType, level);
    }
    for (const auto& [kind, level] : firstLevel) {
        EXPECT_LT(level, kFirstMade) << EnumName(kind) << " first appears on made level " << level;
        // Bombs are shown by the first levels' own tutorials on groups of five.
        if (kind == ItemType::ItemBomb || level >= kFirstMade) continue;
        EXPECT_TRUE(fs::exists(kContent / "MatchTip" / (MatchLevelMap::LevelFileName(level) + ".xml")))
            << EnumName(kind) << " first appears on level " << level << ", which has no tutorial";
    }
}

// A level remade under its tutorial must keep the tutorial on its board: every cell a step points at
// is a cell of the board, and the hand is on one of the pieces the step leaves touchable.
TEST(ShippedLevelsTest, EveryTutorialPointsAtItsOwnBoard) {
    for (const auto& entry : fs::directory_iterator(kContent / "MatchTip")) {
        const std::string name = entry.path().stem().string();
        const std::optional<std::string> tip = Read(entry.path());
        const std::optional<std::string> level = Read(kContent / "Map" / (name + ".xml"));
        ASSERT_TRUE(tip && level) << name << " has a tutorial and no level";
        MatchTip steps;
        ASSERT_TRUE(steps.InitFrom(*tip, name));
        const LevelDocumentResult parsed = LevelDocument::Parse(*level);
        ASSERT_TRUE(std::holds_alternative<LevelDocument>(parsed)) << name;
        const LevelDocument& board = std::get<LevelDocument>(parsed);
        for (int step = 0; step < steps.tipTotalCount; ++step) {
            ASSERT_TRUE(steps.StepFitsBoard(step, board.rows, board.columns)) << name << " step " << step;
            const auto& pieces = steps.tipItemPos[static_cast<std::size_t>(step)];
            for (const glm::ivec2 at : pieces)
                EXPECT_NE(board.Cell(at.x, at.y).slotType, SlotType::SlotNull)
                    << name << " step " << step << " points at the gap " << at.x << "," << at.y;
            const glm::ivec2 hand = steps.handPos[static_cast<std::size_t>(step)];
            EXPECT_NE(std::find(pieces.begin(), pieces.end(), hand), pieces.end())
                << name << " step " << step << ": the hand is on no piece the step leaves touchable";
        }
    }
}

}  // namespace
