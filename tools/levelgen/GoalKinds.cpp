/*
 * Switches on the type, and for a lock recurses into the piece it covers.
 */
#include "tools/levelgen/GoalKinds.h"

#include "game/types/LockedItem.h"

std::set<ItemType> GoalKindsOf(ItemType type, int value) {
    switch (type) {
        case ItemType::ItemBallColor: return {ItemType::ItemBallNormal, type};
        case ItemType::ItemBoxColor: return {ItemType::ItemBoxNormal, type};
        case ItemType::ItemHoneyBox: return {ItemType::ItemHoney, type};
        case ItemType::ItemIceCream1X1:
        case ItemType::ItemIceCream2X2: return {ItemType::ItemIceCream1X1, ItemType::ItemIceCream2X2};
        case ItemType::ItemLock:
            // The last digit is the covered piece's own value and the rest picks its type: 42
            // looks up 4, then recurses with value 2.
            if (const auto locked = LockedItemType(value / 10)) return GoalKindsOf(*locked, value % 10);
            return {};
        default: return {type};
    }
}
