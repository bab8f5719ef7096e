/*
 * Holds the editor's fixed table of brushes, built at compile time, and hands it out as a
 * read-only view. Small constexpr helpers fill the three optional parts of a brush: the cell kind,
 * the piece entry and the goal entry, where an empty part means the brush has none. The editor
 * scene picks brushes by their index here, so the order of the rows decides the page and slot
 * where each one appears.
 */
#include "game/scenes/EditorPalette.h"

#include <array>

namespace {

constexpr LevelItemEntry Entry(ItemType type, int value) { return {type, value}; }

// A piece that counts towards the goal of its own kind (value 0: any of that kind).
constexpr EditorBrush Piece(std::string_view sprite, std::string_view name, ItemType type, int value,
                            int goalValue = 0) {
    return {sprite, name, {std::nullopt, Entry(type, value), Entry(type, goalValue)}};
}

// Of the cell brushes only the bubble cell has a goal. Its entry is wrapped in std::optional
// because the two arms of the conditional need a common type with std::nullopt.
constexpr EditorBrush Cell(std::string_view sprite, std::string_view name, SlotType slot) {
    return {sprite,
            name,
            {slot, std::nullopt,
             slot == SlotType::SlotBubble ? std::optional(Entry(ItemType::SlotBubble, 0)) : std::nullopt}};
}

// The colour serves twice: colour 3 paints {ItemNormal, 3} and counts towards the goal
// {ItemNormal, 3}, not towards a goal for any colour.
constexpr EditorBrush Colour(std::string_view sprite, std::string_view name, int colour) {
    return Piece(sprite, name, ItemType::ItemNormal, colour, colour);
}

// A bomb has no goal entry, so the editor's goal buttons refuse this brush.
constexpr EditorBrush Bomb(std::string_view sprite, std::string_view name, int value) {
    return {sprite, name, {std::nullopt, Entry(ItemType::ItemBomb, value), std::nullopt}};
}

// The scene starts with index 1, the normal cell, so a row inserted before it changes the first
// brush. The 36 rows fill four pages of eight and half of a fifth. The big ice cream paints its
// own type but counts towards the goal of the small one.
constexpr std::array palette{
    Cell("ButtonClose", "Gap", SlotType::SlotNull),
    Cell("SlotNormal", "Cell", SlotType::SlotNormal),
    Cell("SlotBubble", "Bubble cell", SlotType::SlotBubble),
    EditorBrush{"Glow", "Piece of any colour", {std::nullopt, Entry(ItemType::ItemNormal, 0), std::nullopt}},
    Colour("ItemNormal1", "Colour 1 piece", 1),
    Colour("ItemNormal2", "Colour 2 piece", 2),
    Colour("ItemNormal3", "Colour 3 piece", 3),
    Colour("ItemNormal4", "Colour 4 piece", 4),
    Colour("ItemNormal5", "Colour 5 piece", 5),
    Colour("ItemNormal6", "Colour 6 piece", 6),
    Bomb("BombLine1", "Line bomb", 10),
    Bomb("BombRow1", "Row bomb", 20),
    Bomb("BombCircle1", "Circle bomb", 30),
    Bomb("BombColor1", "Colour bomb", 40),
    Piece("ItemBallNormal", "Ball", ItemType::ItemBallNormal, 0),
    Piece("ItemBallColor1", "Coloured ball", ItemType::ItemBallColor, 1, 1),
    Piece("ItemBoxNormal1", "Box", ItemType::ItemBoxNormal, 1),
    Piece("ItemBoxColor1", "Coloured box", ItemType::ItemBoxColor, 1, 1),
    Piece("ItemBoxIron", "Iron box", ItemType::ItemBoxIron, 0),
    Piece("ItemCake3", "Cake", ItemType::ItemCake, 3),
    Piece("ItemEgg0", "Egg", ItemType::ItemEgg, 0),
    Piece("ItemSheep", "Sheep", ItemType::ItemSheep, 0),
    Piece("ItemCorn2", "Corn", ItemType::ItemCorn, 2),
    EditorBrush{"ItemLock", "Lock over a piece", {std::nullopt, Entry(ItemType::ItemLock, 10), std::nullopt}},
    Piece("ItemFlower1", "Flower", ItemType::ItemFlower, 1),
    Piece("ItemMonster", "Monster", ItemType::ItemMonster, 0),
    Piece("ItemJelly", "Jelly", ItemType::ItemJelly, 0),
    EditorBrush{"ItemHoneyBox", "Honey box", {std::nullopt, Entry(ItemType::ItemHoneyBox, 0), std::nullopt}},
    EditorBrush{"ItemFish", "Fish", {std::nullopt, Entry(ItemType::ItemFish, 0), std::nullopt}},
    Piece("ItemGemLocked", "Gem", ItemType::ItemGem, 1),
    Piece("ItemLight1", "Light", ItemType::ItemLight, 2),
    Piece("ItemBear1", "Bear (2 x 2, strength 3)", ItemType::ItemBear, 3),
    Piece("ItemWatermelon4", "Watermelon (2 x 2, 4 slices)", ItemType::ItemWatermelon, 4),
    Piece("ItemSodaBox", "Soda box (2 x 2)", ItemType::ItemSodaBox, 0),
    Piece("ItemIceCream1X1", "Ice cream", ItemType::ItemIceCream1X1, 0),
    EditorBrush{"ItemIceCream2X2",
                "Big ice cream (2 x 2)",
                {std::nullopt, Entry(ItemType::ItemIceCream2X2, 0), Entry(ItemType::ItemIceCream1X1, 0)}},
};

}  // namespace

// The span stays valid for the whole run, since the table has static storage.
std::span<const EditorBrush> EditorPalette() { return palette; }
