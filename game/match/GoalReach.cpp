#include "game/match/GoalReach.h"

#include <algorithm>
#include <set>

#include "game/match/LevelRules.h"
#include "game/types/LockedItem.h"

namespace {

// Adds the goal kinds a piece of (itemType, value) reports when it is cleared; a colour of 0 is any
// of the level's colours.
void AddReported(std::set<TargetType>& reached, const LevelDocument& level, ItemType itemType, int value) {
    switch (itemType) {
        case ItemType::ItemNormal:
            if (value != 0) reached.insert(LevelRules::GoalKind(itemType, value));
            else
                for (int colour : level.normalItemColor) reached.insert(LevelRules::GoalKind(itemType, colour));
            return;
        // Coloured balloons and boxes count with the plain ones.
        case ItemType::ItemBallColor: reached.insert(TargetType::TargetBallNormal); return;
        case ItemType::ItemBoxColor: reached.insert(TargetType::TargetItemBoxNormal); return;
        case ItemType::ItemHoneyBox: reached.insert(TargetType::TargetItemHoney); return;
        case ItemType::ItemLock:
            if (const auto covered = LockedItemType(value / 10)) AddReported(reached, level, *covered, value % 10);
            return;
        // Bombs count nothing themselves, empty places and gaps neither.
        case ItemType::ItemNull:
        case ItemType::ItemBomb: return;
        default: reached.insert(LevelRules::GoalKind(itemType, value));
    }
}

}  // namespace

std::vector<TargetType> UnreachableGoals(const LevelDocument& level) {
    std::set<TargetType> reached;
    for (const LevelCell& cell : level.cells) {
        AddReported(reached, level, cell.itemType, cell.itemValue);
        if (cell.slotType == SlotType::SlotBubble) reached.insert(TargetType::TargetSlotBubble);
    }
    for (const LevelItemEntry& entry : level.resetItem) AddReported(reached, level, entry.type, entry.value);
    for (const LevelCappedItemEntry& entry : level.forceResetItem) AddReported(reached, level, entry.type, entry.value);

    std::vector<TargetType> unreachable;
    for (const LevelGoalEntry& goal : level.goal) {
        const TargetType kind = LevelRules::GoalKind(goal.type, goal.value);
        if (!reached.contains(kind) && std::find(unreachable.begin(), unreachable.end(), kind) == unreachable.end())
            unreachable.push_back(kind);
    }
    return unreachable;
}
