/*
 * Takes one layer for each accepted hit, whatever colour Trigger is given. With 2 layers, the
 * first hit leaves 1 and shows picture index 0; the second reaches 0, empties the cell, reports
 * the goal and removes the box.
 */
#include "game/pieces/ItemBoxNormal.h"

#include <algorithm>

#include "engine/services/Resources.h"

namespace {
constexpr float kLayerBusyTime = 0.5f;
constexpr float kLastBusyTime = 0.25f;
}  // namespace

void ItemBoxNormal::Init(int x, int y, int value) {
    // A value of 0 still makes a box of one layer, which keeps the picture index from going
    // negative.
    ItemObstacle::Init(x, y, std::max(value, 1));
    ItemType = ItemType::ItemBoxNormal;
    CanFall = false;
    ShowPicture(boxSprite, Value - 1);
}

void ItemBoxNormal::Bomb(bool) { Trigger(Value, true); }

void ItemBoxNormal::Match(bool) { Trigger(Value, true); }

void ItemBoxNormal::Trigger(int, bool) {
    if (!BeginHit()) return;
    Value = std::max(Value - 1, 0);
    ShowEffect(EffectType::DesBox0);
    if (Value > 0) {
        ShowPicture(boxSprite, Value - 1);
        Pulse();
        BusyFor(kLayerBusyTime);
        return;
    }
    EmptyCell();
    ReportToGoals(ItemType::ItemBoxNormal, 0);
    InstantRemoval();
    BusyFor(kLastBusyTime);
}

void ItemBoxNormal::BuildTemplate(engine::GameObject& root) {
    auto* box = BuildObstacle<ItemBoxNormal>(root, "ItemBoxNormal1");
    box->boxSprite = ItemObstacle::Numbered("ItemBoxNormal", 1, 3);
}
