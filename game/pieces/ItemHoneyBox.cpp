#include "game/pieces/ItemHoneyBox.h"

#include "engine/services/Resources.h"

// Swaps the box for honey on the first accepted hit, whether it comes through Bomb, Match or
// Trigger.
void ItemHoneyBox::Init(int x, int y, int value) {
    ItemObstacle::Init(x, y, value);
    ItemType = ItemType::ItemHoneyBox;
    CanFall = false;
}

void ItemHoneyBox::Bomb(bool) { Trigger(Value, false); }

void ItemHoneyBox::Match(bool) { Trigger(Value, false); }

void ItemHoneyBox::Trigger(int, bool) {
    if (!BeginHit()) return;
    // No goal is reported here; the honey does that when it is hit itself.
    Replace(ItemType::ItemHoney, 0, false);
}

void ItemHoneyBox::BuildTemplate(engine::GameObject& root) { BuildObstacle<ItemHoneyBox>(root, "ItemHoneyBox"); }
