/*
 * Takes one layer of cake for each accepted hit, with crumbs for the layer lost. While layers
 * remain, the picture changes and pulses; after the last, the cell is emptied, the goal told and
 * the cake removed without a fade.
 */
#include "game/pieces/ItemCake.h"

#include <algorithm>

#include "engine/services/Resources.h"

namespace {
constexpr int kMostLayers = 3;
constexpr float kLayerBusyTime = 0.25f;
constexpr float kLastBusyTime = 0.1f;
}  // namespace

void ItemCake::Init(int x, int y, int value) {
    // Held to 1 to 3, so each starting value has a picture.
    ItemObstacle::Init(x, y, std::clamp(value, 1, kMostLayers));
    ItemType = ItemType::ItemCake;
    CanFall = true;
    ShowPicture(cakeSprite, Value - 1);
}

void ItemCake::Bomb(bool) { Trigger(Value, false); }

void ItemCake::Match(bool) { Trigger(Value, false); }

void ItemCake::Trigger(int, bool) {
    if (!BeginHit()) return;
    // The crumbs of the layer that goes.
    ShowEffect(Value == 1 ? EffectType::DesCake1 : Value == 2 ? EffectType::DesCake2 : EffectType::DesCake3);
    ShowEffect(EffectType::FlowerOpen);
    // Lowered after the crumbs are chosen: a cake of 3 sheds DesCake3 and then has 2 left.
    Value = std::max(Value - 1, 0);
    if (Value > 0) {
        ShowPicture(cakeSprite, Value - 1);
        Pulse();
        BusyFor(kLayerBusyTime);
        return;
    }
    EmptyCell();
    ReportToGoals(ItemType::ItemCake, 0);
    InstantRemoval();
    BusyFor(kLastBusyTime);
}

void ItemCake::BuildTemplate(engine::GameObject& root) {
    auto* cake = BuildObstacle<ItemCake>(root, "ItemCake1");
    cake->cakeSprite = ItemObstacle::Numbered("ItemCake", 1, kMostLayers);
}
