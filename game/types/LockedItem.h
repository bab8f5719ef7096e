#pragma once
#include <optional>

#include "game/types/ItemType.h"

// The kind of piece a lock covers, named by the tens of the lock's level value (kind x 10 + value);
// nothing for a number that names no coverable kind.
constexpr std::optional<ItemType> LockedItemType(int kind) {
    switch (kind) {
        case 1: return ItemType::ItemNormal;
        case 2: return ItemType::ItemBoxNormal;
        case 3: return ItemType::ItemBoxColor;
        case 4: return ItemType::ItemBallNormal;
        case 5: return ItemType::ItemBallColor;
        case 6: return ItemType::ItemCorn;
        case 7: return ItemType::ItemIceCream1X1;
        case 8: return ItemType::ItemJelly;
        case 9: return ItemType::ItemMonster;
        case 10: return ItemType::ItemEgg;
        case 11: return ItemType::ItemFlower;
        case 12: return ItemType::ItemCake;
        case 13: return ItemType::ItemHoneyBox;
        default: return std::nullopt;
    }
}
