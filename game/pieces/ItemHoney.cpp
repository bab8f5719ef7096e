#include "game/pieces/ItemHoney.h"

#include "engine/services/Resources.h"

// Clears the piece in one accepted hit: Bomb and Match pass to Trigger, which empties the cell,
// shrinks the piece away and reports it to the goals.
void ItemHoney::Init(int x, int y, int value) {
    ItemObstacle::Init(x, y, value);
    ItemType = ItemType::ItemHoney;
    CanFall = false;
}

void ItemHoney::Bomb(bool) { Trigger(Value, false); }

void ItemHoney::Match(bool) { Trigger(Value, false); }

void ItemHoney::Trigger(int, bool) {
    if (!BeginHit()) return;
    EmptyCell();
    ShrinkRemoval();
    BusyFor(0.25f);
    ReportToGoals(ItemType::ItemHoney, Value);
}

void ItemHoney::BuildTemplate(engine::GameObject& root) { BuildObstacle<ItemHoney>(root, "ItemHoney"); }
