/*
 * Husks one layer for each accepted hit, whatever its colour. While layers remain, the hit shows
 * the next picture and the corn effect; the last hit shows no such effect, but frees the cell,
 * fades the cob out and reports the goal.
 */
#include "game/pieces/ItemCorn.h"

#include <algorithm>

#include "engine/services/Resources.h"

namespace {
constexpr float kLayerBusyTime = 0.1f;
constexpr float kLastBusyTime = 0.25f;
}  // namespace

void ItemCorn::Init(int x, int y, int value) {
    // At least one layer, so the picture index starts at 0 or above.
    ItemObstacle::Init(x, y, std::max(value, 1));
    ItemType = ItemType::ItemCorn;
    CanFall = true;
    ShowPicture(cornSprite, Value - 1);
}

void ItemCorn::Bomb(bool) { Trigger(Value, false); }

void ItemCorn::Match(bool) { Trigger(Value, false); }

void ItemCorn::Trigger(int, bool) {
    if (!BeginHit()) return;
    Value = std::max(Value - 1, 0);
    if (Value > 0) {
        ShowPicture(cornSprite, Value - 1);
        ShowEffect(EffectType::Corn);
        BusyFor(kLayerBusyTime);
        return;
    }
    EmptyCell();
    FadeOutRemoval();
    BusyFor(kLastBusyTime);
    ReportToGoals(ItemType::ItemCorn, 0);
}

void ItemCorn::BuildTemplate(engine::GameObject& root) {
    auto* corn = BuildObstacle<ItemCorn>(root, "ItemCorn1");
    corn->cornSprite = ItemObstacle::Numbered("ItemCorn", 1, 3);
}
