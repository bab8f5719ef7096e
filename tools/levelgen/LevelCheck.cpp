#include "tools/levelgen/LevelCheck.h"

#include <algorithm>
#include <set>
#include <variant>

#include "engine/services/Resources.h"
#include "game/board/LevelDocument.h"
#include "game/types/EnumNames.h"
#include "game/types/LockedItem.h"

namespace {

bool HasTemplate(ItemType type) { return engine::Resources::HasTemplate("Prefab/Item/" + std::string(EnumName(type))); }

// The goal kinds a piece of `type` reports under when it is cleared, or leaves behind.
std::set<ItemType> Reports(ItemType type) {
    switch (type) {
        case ItemType::ItemBallColor: return {ItemType::ItemBallNormal, type};
        case ItemType::ItemBoxColor: return {ItemType::ItemBoxNormal, type};
        case ItemType::ItemHoneyBox: return {ItemType::ItemHoney, type};
        case ItemType::ItemIceCream1X1:
        case ItemType::ItemIceCream2X2: return {ItemType::ItemIceCream1X1, ItemType::ItemIceCream2X2};
        default: return {type};
    }
}

}  // namespace

std::optional<std::string> CheckLevelDocument(std::string_view text) {
    const LevelDocumentResult parsed = LevelDocument::Parse(text);
    if (const auto* error = std::get_if<LevelDocumentError>(&parsed)) return error->Describe("the level");
    const LevelDocument& document = std::get<LevelDocument>(parsed);

    std::set<ItemType> kinds;
    int bubbles = 0;
    for (const LevelCell& cell : document.cells) {
        if (cell.slotType == SlotType::SlotBubble) ++bubbles;
        kinds.insert(cell.itemType);
        if (cell.itemType == ItemType::ItemLock) kinds.insert(*LockedItemType(cell.itemValue / 10));
    }
    for (const LevelItemEntry& entry : document.resetItem) kinds.insert(entry.type);
    for (const LevelCappedItemEntry& entry : document.forceResetItem) kinds.insert(entry.type);
    for (const ItemType kind : kinds) {
        if (!HasTemplate(kind)) return "no piece " + std::string(EnumName(kind)) + " in this build of the game";
    }

    // Once every entry of the cycle is capped and the caps are reached, no new piece can be chosen.
    const bool allCapped = std::all_of(document.resetItem.begin(), document.resetItem.end(), [&](const auto& entry) {
        return std::any_of(document.forceRandomResetItem.begin(), document.forceRandomResetItem.end(),
                           [&](const auto& cap) { return cap.type == entry.type && cap.value == entry.value; });
    });
    if (allCapped) return "every new piece is capped: the board would stop refilling";

    std::set<ItemType> deliverable;
    for (const ItemType kind : kinds)
        for (const ItemType reported : Reports(kind)) deliverable.insert(reported);
    for (const LevelGoalEntry& goal : document.goal) {
        if (goal.count < 1) return "a goal of " + std::to_string(goal.count) + " asks for nothing";
        if (goal.type == ItemType::SlotBubble) {
            if (goal.count > bubbles)
                return "a goal of " + std::to_string(goal.count) + " bubbles on a board of " + std::to_string(bubbles);
        } else if (goal.type == ItemType::ItemNormal) {
            if (std::find(document.normalItemColor.begin(), document.normalItemColor.end(), goal.value) ==
                document.normalItemColor.end())
                return "a goal of colour " + std::to_string(goal.value) + ", which the level does not play";
        } else if (!deliverable.contains(goal.type)) {
            return "a goal of " + std::string(EnumName(goal.type)) + ", which nothing on the board delivers";
        }
    }
    return std::nullopt;
}
