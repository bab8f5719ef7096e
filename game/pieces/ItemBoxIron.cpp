/*
 * Breaks on the first blast it accepts, freeing the cell at once while the picture fades; Match
 * and Trigger are empty, so hits through them change nothing.
 */
#include "game/pieces/ItemBoxIron.h"

#include "engine/services/Resources.h"

void ItemBoxIron::Init(int x, int y, int value) {
    ItemObstacle::Init(x, y, value);
    ItemType = ItemType::ItemBoxIron;
    CanFall = true;
}

void ItemBoxIron::Bomb(bool) {
    if (!BeginHit()) return;
    EmptyCell();
    FadeOutRemoval();
    BusyFor(0.25f);
    ReportToGoals(ItemType::ItemBoxIron, Value);
}

void ItemBoxIron::Match(bool) {}

void ItemBoxIron::Trigger(int, bool) {}

void ItemBoxIron::BuildTemplate(engine::GameObject& root) { BuildObstacle<ItemBoxIron>(root, "ItemBoxIron"); }
