#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/board/LevelDocument.h"

// A piece as a recipe names it: a kind and its value ("egg", "cake*3", "lock*10").
struct RecipePiece {
    ItemType type = ItemType::ItemNormal;
    int value = 0;
};

// Where on the board a placement may go; rows and columns count from 0, both ends included. Pieces
// never go into a pocket (a cell with one cell or none beside it), where hardly a match reaches them.
// At is one cell, row `from` and column `to` (the top left of a 2 x 2 piece), where a tutorial points.
struct RecipeRegion {
    enum class Kind { Any, Top, Middle, Bottom, Edge, Centre, Rows, Columns, At };
    Kind kind = Kind::Any;
    int from = 0;
    int to = 0;
};

struct RecipePlacement {
    enum class Kind { Put, Fill, Bubbles };
    Kind kind = Kind::Put;
    RecipePiece piece;
    // Pieces (or bubbles) to place; a fill takes every free cell of its region.
    int count = 0;
    RecipeRegion region;
    // Left and right halves alike, as a designer draws most boards.
    bool mirror = false;
    int line = 0;
};

struct RecipeGoal {
    RecipePiece piece;
    // Nothing: as many as the placements put on the board.
    std::optional<int> count;
};

// One level: everything the generator needs to write its document.
struct LevelRecipe {
    int level = 0;
    int line = 0;
    // The text after "level N:", as written.
    std::string directives;
    std::string shape = "rect";
    int rows = 8;
    int columns = 8;
    std::vector<int> colours{1, 2, 3, 4};
    int moves = 0;
    // Nothing: worked out from the moves.
    std::optional<int> score;
    // Nothing: the level number.
    std::optional<unsigned> seed;
    std::vector<LevelItemEntry> newPieces{{ItemType::ItemNormal, 0}};
    std::vector<LevelCappedItemEntry> caps;
    std::vector<LevelCappedItemEntry> forced;
    std::vector<RecipePlacement> placements;
    std::vector<RecipeGoal> goals;
};

// A fault in a recipe, at its line (0 when it concerns the whole text).
struct RecipeError {
    int line = 0;
    std::string fault;

    // "levels.recipe:12: <fault>"
    std::string Describe(std::string_view sourceName) const;
};

// A recipe file: board shapes drawn as text, and the levels in ascending order.
//
//   # a comment
//   shape heart            a custom board: "x" a cell, "." a gap, one row a line
//     .xx.xx.
//     xxxxxxx
//   end
//   defaults: colours 5; moves 25        set for every later level
//   level 51: board diamond 9x9; moves 24; goal normal*2 30; put egg 8 top mirror
//   level 52: new normal*0^18,bomb*10; cap bomb*10*3; put bear*2 2 top; goal bear all
//   level 53: put bomb*40 1 at 4,3; put jelly 6 middle mirror; goal jelly all
struct Recipe {
    std::map<std::string, std::vector<std::string>, std::less<>> shapes;
    std::vector<LevelRecipe> levels;

    static std::variant<Recipe, RecipeError> Parse(std::string_view text);
    const LevelRecipe* Level(int level) const;
};
