/*
 * A blast claims the piece through the shared hit guard, empties its cell, fades it out and
 * reports its Value to the goals, while matches and triggers do nothing.
 */
#include "game/pieces/ItemMonster.h"

#include "engine/services/Resources.h"

void ItemMonster::Init(int x, int y, int value) {
    ItemObstacle::Init(x, y, value);
    ItemType = ItemType::ItemMonster;
    CanFall = true;
}

void ItemMonster::Bomb(bool) {
    if (!BeginHit()) return;
    EmptyCell();
    FadeOutRemoval();
    ShowEffect(EffectType::DesMonster);
    BusyFor(0.25f);
    ReportToGoals(ItemType::ItemMonster, Value);
}

void ItemMonster::Match(bool) {}

void ItemMonster::Trigger(int, bool) {}

void ItemMonster::BuildTemplate(engine::GameObject& root) { BuildObstacle<ItemMonster>(root, "ItemMonster"); }
