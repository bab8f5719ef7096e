#include "tools/levelgen/LevelMaker.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "game/types/EnumNames.h"
#include "tools/levelgen/BoardShape.h"
#include "tools/levelgen/GoalKinds.h"

namespace {

// Thrown by the placement, shape and goal steps with the recipe line to blame; MakeLevelDocument
// catches it, so it does not reach the caller.
struct Fault {
    int line;
    std::string text;
};

// Our own generator, so that a recipe gives the same level with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed) {}

    // Steps the state by a constant and scrambles a copy of it. Unsigned 64-bit arithmetic wraps
    // by definition, which keeps the sequence the same everywhere; changing a constant or shift
    // changes the levels that existing seeds give.
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        // Walks from the back, swapping each item with one at or before it. It draws size - 1
        // numbers, and none for an empty or single-item list.
        for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Next() % i]);
    }

private:
    std::uint64_t state;
};

// These pieces cover 2 x 2 cells, and their cell values carry the part number in the tens.
bool IsBlock(ItemType type) {
    return type == ItemType::ItemBear || type == ItemType::ItemWatermelon || type == ItemType::ItemSodaBox ||
           type == ItemType::ItemIceCream2X2;
}

class Board {
public:
    // The first row sets the width for all, so the shape needs at least one row, and rows of equal
    // length.
    explicit Board(const std::vector<std::string>& shape)
        : rows(static_cast<int>(shape.size())), columns(static_cast<int>(shape[0].size())) {
        for (const std::string& row : shape)
            for (const char c : row)
                cells.push_back(c == 'x' ? LevelCell{SlotType::SlotNormal, 0, ItemType::ItemNormal, 0}
                                         : LevelCell{SlotType::SlotNull, 0, ItemType::ItemNull, 0});
        taken.assign(cells.size(), false);
    }

    const int rows;
    const int columns;

    LevelCell& At(int x, int y) { return cells[Index(x, y)]; }
    const LevelCell& At(int x, int y) const { return cells[Index(x, y)]; }
    bool Playable(int x, int y) const {
        // The bounds are tested before the cell is read, so callers may ask about neighbours off
        // the board.
        return x >= 0 && y >= 0 && x < rows && y < columns && cells[Index(x, y)].slotType != SlotType::SlotNull;
    }
    bool Taken(int x, int y) const { return taken[Index(x, y)]; }
    void Take(int x, int y) { taken[Index(x, y)] = true; }

    bool InRegion(int x, int y, const RecipeRegion& region) const {
        using K = RecipeRegion::Kind;
        const int third = std::max(1, rows / 3);
        switch (region.kind) {
            case K::Any: return true;
            case K::Top: return x < third;
            case K::Middle: return x >= third && x < rows - third;
            case K::Bottom: return x >= rows - third;
            case K::Edge:
                return !Playable(x - 1, y) || !Playable(x + 1, y) || !Playable(x, y - 1) || !Playable(x, y + 1);
            case K::Centre:
                return std::abs(2 * x - (rows - 1)) <= rows / 2 && std::abs(2 * y - (columns - 1)) <= columns / 2;
            case K::Rows: return x >= region.from && x <= region.to;
            case K::Columns: return y >= region.from && y <= region.to;
            case K::At: return true;  // the placement chooses only its own cell
        }
        return false;
    }

    const std::vector<LevelCell>& Cells() const { return cells; }

    // What the goal of a kind counts on this board: its pieces, a watermelon's slices, a crate's
    // bottles (one for each colour the level plays), or the bubbles.
    int GoalUnits(ItemType type, int colours) const {
        // A 2 x 2 piece is counted through its part 1 alone, so once rather than four times. A
        // watermelon of value 3 is stored as 13, 23, 33 and 43, and only 13 adds its 3 slices.
        int count = 0;
        for (const LevelCell& cell : cells) {
            if (type == ItemType::SlotBubble) {
                count += cell.slotType == SlotType::SlotBubble;
            } else if (GoalKindsOf(cell.itemType, cell.itemValue).contains(type) &&
                       (!IsBlock(cell.itemType) || cell.itemValue / 10 == 1)) {
                count += cell.itemType == ItemType::ItemWatermelon ? cell.itemValue % 10
                         : cell.itemType == ItemType::ItemSodaBox  ? colours
                                                                   : 1;
            }
        }
        return count;
    }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(x * columns + y); }

    std::vector<LevelCell> cells;
    // Cells a placement has used; later placements leave them be.
    std::vector<bool> taken;
};

// The cells one unit of a placement takes: a cell, or the four of a 2 x 2 piece from its top left.
std::vector<std::pair<int, int>> UnitCells(int x, int y, bool block) {
    if (!block) return {{x, y}};
    // The order fixes the part numbers PlaceUnit gives: top left 1, top right 2, bottom left 3,
    // bottom right 4.
    return {{x, y}, {x, y + 1}, {x + 1, y}, {x + 1, y + 1}};
}

// A piece in a pocket of the board, with a single cell beside it, is reached by almost no match.
bool InAPocket(const Board& board, int x, int y) {
    // Each playable neighbour adds one. Cells of a 2 x 2 piece that fits have two neighbours
    // within the piece, so this turns away single pieces only.
    const int open =
        board.Playable(x - 1, y) + board.Playable(x + 1, y) + board.Playable(x, y - 1) + board.Playable(x, y + 1);
    return open < 2;
}

bool UnitFree(const Board& board, const std::vector<std::pair<int, int>>& cells, const RecipePlacement& placement) {
    for (const auto& [x, y] : cells) {
        if (!board.Playable(x, y) || !board.InRegion(x, y, placement.region)) return false;
        if (placement.kind != RecipePlacement::Kind::Bubbles && InAPocket(board, x, y)) return false;
        // A bubble under a piece would hide a goal at the opening: the two never share a cell.
        if (board.At(x, y).slotType == SlotType::SlotBubble || board.Taken(x, y)) return false;
    }
    return true;
}

void PlaceUnit(Board& board, const std::vector<std::pair<int, int>>& cells, const RecipePlacement& placement) {
    int part = 1;
    for (const auto& [x, y] : cells) {
        LevelCell& cell = board.At(x, y);
        if (placement.kind == RecipePlacement::Kind::Bubbles) {
            // The cell is not marked as taken, so a later placement may still put a piece on this
            // bubble.
            cell.slotType = SlotType::SlotBubble;
            continue;
        }
        cell.itemType = placement.piece.type;
        // Four cells mean a 2 x 2 piece: value 3 becomes 13, 23, 33, 43 in UnitCells order. A
        // single piece keeps its value as it is.
        cell.itemValue = cells.size() == 4 ? part++ * 10 + placement.piece.value : placement.piece.value;
        board.Take(x, y);
    }
}

void Place(Board& board, const RecipePlacement& placement, Dice& dice) {
    const bool block = placement.kind != RecipePlacement::Kind::Bubbles && IsBlock(placement.piece.type);
    const int span = block ? 2 : 1;
    // Each choice is one unit, or a unit and its mirror image across the board's middle.
    std::vector<std::vector<std::vector<std::pair<int, int>>>> choices;
    for (int x = 0; x + span <= board.rows; ++x) {
        for (int y = 0; y + span <= board.columns; ++y) {
            const int mirrorY = board.columns - span - y;
            if (placement.region.kind == RecipeRegion::Kind::At &&
                (x != placement.region.from || y != placement.region.to))
                continue;
            if (placement.mirror && y > mirrorY && placement.region.kind != RecipeRegion::Kind::At) continue;
            std::vector<std::vector<std::pair<int, int>>> choice{UnitCells(x, y, block)};
            if (placement.mirror && mirrorY != y) {
                if (mirrorY < y + span) continue;  // the two halves would overlap
                choice.push_back(UnitCells(x, mirrorY, block));
            }
            if (std::all_of(choice.begin(), choice.end(),
                            [&](const auto& unit) { return UnitFree(board, unit, placement); }))
                choices.push_back(std::move(choice));
        }
    }
    if (placement.kind == RecipePlacement::Kind::Fill) {
        int placed = 0;
        for (const auto& choice : choices) {
            for (const auto& unit : choice) {
                if (!UnitFree(board, unit, placement)) continue;
                PlaceUnit(board, unit, placement);
                ++placed;
            }
        }
        if (placed == 0) throw Fault{placement.line, "fill finds no free cell in its region"};
        return;
    }
    dice.Shuffle(choices);
    int left = placement.count;
    for (const auto& choice : choices) {
        const int size = static_cast<int>(choice.size());
        // A lone piece on the middle column of a mirrored placement only when the count left is odd,
        // so that an even count is never left one short of a pair.
        if (placement.mirror && size == 1 && left % 2 == 0 && placement.region.kind != RecipeRegion::Kind::At) continue;
        if (size > left || !std::all_of(choice.begin(), choice.end(),
                                        [&](const auto& unit) { return UnitFree(board, unit, placement); }))
            continue;
        for (const auto& unit : choice) PlaceUnit(board, unit, placement);
        left -= size;
        if (left == 0) return;
    }
    throw Fault{placement.line, "room for only " + std::to_string(placement.count - left) + " of " +
                                    std::to_string(placement.count) + (placement.mirror ? " mirrored" : "") +
                                    " in its region"};
}

std::vector<std::string> Shape(const Recipe& recipe, const LevelRecipe& level) {
    // A shape drawn in the recipe wins over a built-in of the same name, and brings its own size:
    // the level's rows and columns are not used for it.
    if (const auto drawn = recipe.shapes.find(level.shape); drawn != recipe.shapes.end()) return drawn->second;
    if (auto shape = BuiltInBoardShape(level.shape, level.rows, level.columns)) return *shape;
    throw Fault{level.line,
                "'" + level.shape + "' is neither a drawn shape nor one of " + std::string(BuiltInBoardShapeNames())};
}

// Enough that a level won well earns its stars: about what a careful play scores per move.
int DefaultScore(int moves) { return std::max(100, (moves * 120 + 50) / 100 * 100); }

}  // namespace

std::variant<std::string, RecipeError> MakeLevelDocument(const Recipe& recipe, const LevelRecipe& level) {
    try {
        Board board(Shape(recipe, level));
        // Without a seed the level number serves, so the level still comes out the same on each
        // run.
        Dice dice(level.seed.value_or(static_cast<unsigned>(level.level)));
        for (const RecipePlacement& placement : level.placements) Place(board, placement, dice);

        std::vector<LevelGoalEntry> goals;
        // A piece counts for the first open goal of its kind, so "all" means all that the goals of
        // that kind before it leave.
        std::map<ItemType, int> claimed;
        for (const RecipeGoal& goal : level.goals) {
            // The set is sorted, so both ice cream sizes yield the same first kind and their goals
            // share one tally.
            const ItemType kind = *GoalKindsOf(goal.piece.type, goal.piece.value).begin();
            int count = goal.count.value_or(0);
            if (!goal.count) {
                if (goal.piece.type == ItemType::ItemNormal)
                    throw Fault{level.line, "a goal of plain pieces needs a count, not 'all'"};
                // With 10 units on the board and an earlier goal of 4, this leaves 6. A kind not
                // claimed before starts at 0.
                count = board.GoalUnits(goal.piece.type, static_cast<int>(level.colours.size())) - claimed[kind];
                if (count <= 0) throw Fault{level.line, "goal 'all' of a kind no placement put on the board"};
            }
            // Goals with a fixed count claim their units too, so the order of goals matters to a
            // later "all".
            claimed[kind] += count;
            goals.push_back({goal.piece.type, goal.piece.value, count});
        }

        LevelDocument document;
        document.move = level.moves;
        // Without a score, 23 moves give 23 * 120 = 2760, rounded to 2800.
        document.score = level.score.value_or(DefaultScore(level.moves));
        document.normalItemColor = level.colours;
        document.resetItem = level.newPieces;
        document.forceResetItem = level.forced;
        document.forceRandomResetItem = level.caps;
        document.goal = std::move(goals);
        // Taken from the board, not the level, because a drawn shape sets its own size and the
        // cells must match it.
        document.rows = board.rows;
        document.columns = board.columns;
        document.cells = board.Cells();
        return document.ToText();
    } catch (const Fault& fault) {
        return RecipeError{fault.line, "level " + std::to_string(level.level) + ": " + fault.text};
    }
}
