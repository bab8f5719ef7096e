/*
 * Gathers the numbered levels of a folder, in rising order, into the list the variety check takes.
 * Each level that parses is joined with its recipe design and its tutorial's first text; a missing
 * number is simply skipped.
 */
#include "tools/levelgen/MapFolder.h"

#include "engine/services/Resources.h"
#include "game/board/MatchLevelMap.h"
#include "game/match/MatchTip.h"

std::vector<MapLevel> ReadMapFolder(const Recipe& recipe, const std::filesystem::path& dir) {
    std::vector<MapLevel> map;
    // Level files are numbered in three digits.
    for (int number = 1; number <= 999; ++number) {
        const std::string name = MatchLevelMap::LevelFileName(number);
        const std::optional<std::string> level = engine::Resources::ReadFile((dir / (name + ".xml")).string());
        if (!level) continue;
        const LevelDocumentResult read = LevelDocument::Parse(*level);
        if (!std::holds_alternative<LevelDocument>(read)) continue;
        // A null result means the recipe has no line for this number; the design then stays empty,
        // and the recipe-line check passes over it.
        const LevelRecipe* made = recipe.Level(number);
        std::string tutorial;
        MatchTip tip;
        if (const std::optional<std::string> steps =
                engine::Resources::ReadFile((dir.parent_path() / "MatchTip" / (name + ".xml")).string());
            steps && tip.InitFrom(*steps, name) && !tip.tipTextName.empty())
            tutorial = tip.tipTextName.front();
        map.push_back({number, std::get<LevelDocument>(read), made ? RecipeDesign(made->directives) : "", tutorial});
    }
    return map;
}
