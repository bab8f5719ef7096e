#pragma once
#include "game/types/ItemType.h"

// The pieces that cover a block of 2 x 2 cells. Each cell of a block holds one part, whose level
// value is part x 10 + the block's value: part 1 is the top-left cell, the main part that holds the
// block's state and draws it; 2 stands right of it, 3 below it, 4 below right.
namespace BlockLayout {

constexpr int kParts = 4;

constexpr bool IsBlockKind(ItemType type) {
    return type == ItemType::ItemBear || type == ItemType::ItemWatermelon || type == ItemType::ItemSodaBox ||
           type == ItemType::ItemIceCream2X2;
}

constexpr int PartOf(int levelValue) { return levelValue / 10; }
constexpr int BlockValueOf(int levelValue) { return levelValue % 10; }
constexpr bool IsPart(int part) { return part >= 1 && part <= kParts; }

// Where a part stands from the main part's cell.
struct Offset {
    int rows;
    int columns;
};
constexpr Offset OffsetOf(int part) { return {(part - 1) / 2, (part - 1) % 2}; }

}  // namespace BlockLayout
