#pragma once
#include <string>
#include <variant>

#include "tools/levelgen/Recipe.h"

// Writes the level document of one recipe level: the board shape, the placements in recipe order
// drawn from the level's seed, the goals and the new-piece rules. The same recipe and seed always
// give the same text. A fault names the recipe line: a placement that does not fit, an unknown
// shape, a goal of "all" that nothing was placed for.
std::variant<std::string, RecipeError> MakeLevelDocument(const Recipe& recipe, const LevelRecipe& level);
