#pragma once
#include <string>
#include <vector>

#include "game/board/LevelDocument.h"

// One level of the map as the variety check sees it.
struct MapLevel {
    int level = 0;
    LevelDocument document;
    // The recipe's directives for it without its moves and seed, or empty for a level made by hand.
    std::string recipeLine;
    // The text of its tutorial's first step, or empty when it has none: where something new is shown.
    std::string tutorial;
};

// What keeps a map from being filled rather than designed, one line a fault: two levels alike (the
// same board, the same goal kinds with counts within a tenth, the same obstacles within a tenth),
// one recipe line making more than a few levels, a chapter of twenty with fewer than eight board
// shapes, a board that is not the same left and right, a piece standing on a bubble at the opening;
// and the pace of discovery: something new first met on a level without a tutorial, or more than 25
// levels up to level 300 with nothing new (a kind, a bomb of a tier, bombs falling in, six colours,
// a board in parts, or whatever a tutorial shows).
std::vector<std::string> CheckMapVariety(const std::vector<MapLevel>& levels);

// One line per chapter of twenty: its board shapes and the new things first met in it, by level.
std::vector<std::string> ChapterTable(const std::vector<MapLevel>& levels);

// The new things a level can show, as the pace check names them.
std::vector<std::string> ThingsShown(const LevelDocument& document);

// The directives of a recipe level, without its moves, seed and score: what makes it the same design.
std::string RecipeDesign(const std::string& line);
