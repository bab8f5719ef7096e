#include "game/board/LevelEdit.h"

#include <algorithm>

namespace LevelEdit {

bool Paint(LevelDocument& document, int x, int y, const LevelBrush& brush) {
    if (x < 0 || x >= document.rows || y < 0 || y >= document.columns) return false;
    LevelCell& cell = document.cells[static_cast<std::size_t>(x * document.columns + y)];
    const LevelCell before = cell;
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
    if (brush.item) {
        cell.itemType = brush.item->type;
        cell.itemValue = brush.item->value;
        if (cell.slotType == SlotType::SlotNull) cell.slotType = SlotType::SlotNormal;
    }
    return cell != before;
}

bool ChangeMoves(LevelDocument& document, int delta) {
    const int moves = std::clamp(document.move + delta, LevelDocument::moveMin, LevelDocument::moveMax);
    if (moves == document.move) return false;
    document.move = moves;
    return true;
}

bool ToggleColour(LevelDocument& document, int colour) {
    std::vector<int>& colours = document.normalItemColor;
    const auto at = std::find(colours.begin(), colours.end(), colour);
    if (at == colours.end()) {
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
