#pragma once
#include <optional>

#include "game/board/LevelDocument.h"

// What one stroke of the editor's brush puts into a cell: a cell kind (a gap empties the cell; a cell
// painted where a gap was gets a piece of any colour), a piece (a gap under it becomes a cell), or
// both. A 2 x 2 block's brush paints the block with its top-left part at the cell, over anything it
// covers. `goal` is the goal the brush's kind counts towards, when it has one.
struct LevelBrush {
    std::optional<SlotType> slot;
    std::optional<LevelItemEntry> item;
    std::optional<LevelItemEntry> goal;
};

// The changes a designer makes to a level document in the editor. Each keeps the document one the
// game reads back (LevelDocument::Parse accepts its ToText) and answers whether anything changed.
namespace LevelEdit {

constexpr int goalStep = 5;

bool Paint(LevelDocument& document, int x, int y, const LevelBrush& brush);
// Clamped to what a level may ask.
bool ChangeMoves(LevelDocument& document, int delta);
// Adds the colour to those the new pieces are drawn from, or takes it away; the last one stays.
bool ToggleColour(LevelDocument& document, int colour);
// Raises or lowers the goal of a kind by `delta` pieces, adding the goal when it is new (while there
// is room for one) and removing it when it reaches 0, unless it is the level's last goal.
bool ChangeGoal(LevelDocument& document, LevelItemEntry kind, int delta);

}  // namespace LevelEdit
