/*
 * Applies the editor's single changes to a level document in place and reports whether the
 * document differs afterwards. Paint sends a block brush to PaintBlock and other brushes to
 * PaintCell, and in both cases blocks under the stroke are broken up first, so that no partial
 * block stays on the map. The other functions adjust the move count, the colour list and the goals
 * within the limits LevelDocument sets.
 */
#include "game/board/LevelEdit.h"

#include <algorithm>

#include "game/board/BlockLayout.h"

namespace {

// A 2 x 2 block is whole or gone: painting any of its cells first turns all four into plain pieces.
void BreakBlockAt(LevelDocument& document, int x, int y) {
    // A copy, since the loop below also rewrites this very cell while the block's original kind is
    // still needed for comparison.
    const LevelCell cell = document.Cell(x, y);
    if (!BlockLayout::IsBlockKind(cell.itemType)) return;
    // The piece's value tells which part was hit; taking that part's offset away leads back to the
    // main part, from which all four are reached.
    const BlockLayout::Offset offset = BlockLayout::OffsetOf(BlockLayout::PartOf(cell.itemValue));
    const int mainX = x - offset.rows;
    const int mainY = y - offset.columns;
    for (int part = 1; part <= BlockLayout::kParts; ++part) {
        const BlockLayout::Offset at = BlockLayout::OffsetOf(part);
        if (!document.Contains(mainX + at.rows, mainY + at.columns)) continue;
        LevelCell& piece = document.Cell(mainX + at.rows, mainY + at.columns);
        if (piece.itemType != cell.itemType) continue;
        piece.itemType = ItemType::ItemNormal;
        piece.itemValue = 0;
    }
}

// The block's four parts with the main part at (x, y), over whatever stood there.
bool PaintBlock(LevelDocument& document, int x, int y, LevelItemEntry block) {
    // The caller has already checked (x, y), so the opposite corner is enough to prove that the
    // whole block fits.
    if (!document.Contains(x + 1, y + 1)) return false;
    // Breaking is finished before the first part is written. In a single loop, breaking an old
    // block of the same kind could turn a freshly painted part back into a plain piece.
    for (int part = 1; part <= BlockLayout::kParts; ++part) {
        const BlockLayout::Offset at = BlockLayout::OffsetOf(part);
        BreakBlockAt(document, x + at.rows, y + at.columns);
    }
    for (int part = 1; part <= BlockLayout::kParts; ++part) {
        const BlockLayout::Offset at = BlockLayout::OffsetOf(part);
        LevelCell& cell = document.Cell(x + at.rows, y + at.columns);
        if (cell.slotType == SlotType::SlotNull) cell.slotType = SlotType::SlotNormal;
        cell.itemType = block.type;
        // The tens hold the part and the ones the block's own value: part 3 of a block with value
        // 2 is stored as 32.
        cell.itemValue = part * 10 + block.value;
    }
    return true;
}

void PaintCell(LevelCell& cell, const LevelBrush& brush) {
    if (brush.slot) {
        cell.slotType = *brush.slot;
        cell.slotValue = 0;
        if (*brush.slot == SlotType::SlotNull) {
            cell.itemType = ItemType::ItemNull;
            cell.itemValue = 0;
        } else if (cell.itemType == ItemType::ItemNull) {
            cell.itemType = ItemType::ItemNormal;
            cell.itemValue = 0;
        }
    }
    // Runs after the slot step, so with a brush that sets both, the piece wins: a gap painted
    // together with a piece ends up as a normal cell holding that piece.
    if (brush.item) {
        cell.itemType = brush.item->type;
        cell.itemValue = brush.item->value;
        if (cell.slotType == SlotType::SlotNull) cell.slotType = SlotType::SlotNormal;
    }
}

}  // namespace

namespace LevelEdit {

bool Paint(LevelDocument& document, int x, int y, const LevelBrush& brush) {
    if (!document.Contains(x, y)) return false;
    // Comparing whole maps catches strokes that end where they began: repainting a block exactly
    // over itself breaks and rebuilds it, yet counts as no change.
    const std::vector<LevelCell> before = document.cells;
    if (brush.item && BlockLayout::IsBlockKind(brush.item->type)) {
        if (!PaintBlock(document, x, y, *brush.item)) return false;
    } else {
        BreakBlockAt(document, x, y);
        PaintCell(document.Cell(x, y), brush);
    }
    return document.cells != before;
}

bool ChangeMoves(LevelDocument& document, int delta) {
    // With 3 moves left in the document, a delta of -5 gives -2, which is clamped to 1.
    const int moves = std::clamp(document.move + delta, LevelDocument::moveMin, LevelDocument::moveMax);
    if (moves == document.move) return false;
    document.move = moves;
    return true;
}

bool ToggleColour(LevelDocument& document, int colour) {
    std::vector<int>& colours = document.normalItemColor;
    const auto at = std::find(colours.begin(), colours.end(), colour);
    if (at == colours.end()) {
        // Inserting at the upper bound keeps an ascending list ascending: 2 added to 1, 3 gives 1,
        // 2, 3.
        colours.insert(std::upper_bound(colours.begin(), colours.end(), colour), colour);
        return true;
    }
    if (colours.size() == 1) return false;
    colours.erase(at);
    return true;
}

bool ChangeGoal(LevelDocument& document, LevelItemEntry kind, int delta) {
    std::vector<LevelGoalEntry>& goals = document.goal;
    const auto at = std::find_if(goals.begin(), goals.end(), [&kind](const LevelGoalEntry& goal) {
        return goal.type == kind.type && goal.value == kind.value;
    });
    if (at == goals.end()) {
        if (delta <= 0 || goals.size() >= static_cast<std::size_t>(LevelDocument::goalCountMax)) return false;
        goals.push_back({kind.type, kind.value, delta});
        return true;
    }
    // A result below zero removes the goal just as zero does: a count of 3 lowered by 5 drops the
    // entry.
    const int count = at->count + delta;
    if (count > 0) {
        at->count = count;
        return true;
    }
    if (goals.size() == 1) return false;
    goals.erase(at);
    return true;
}

}  // namespace LevelEdit
