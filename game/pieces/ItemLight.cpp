/*
 * Counts layers in Value, which accepted hits lower and fills without a hit raise again. Trigger
 * sets triggeredLight, and SetLight reads and clears it at the end of each fill.
 */
#include "game/pieces/ItemLight.h"

#include <algorithm>

#include "engine/services/Resources.h"

namespace {
constexpr int kMostLayers = 2;
constexpr float kDimmedBusyTime = 0.5f;
constexpr float kCollectedBusyTime = 0.25f;
constexpr float kEffectLifetime = 2.f;
}  // namespace

void ItemLight::Init(int x, int y, int value) {
    // Clamped so that Value - 1 is an index from 0 to 1: a level value of 0 becomes 1, and 5
    // becomes 2.
    ItemObstacle::Init(x, y, std::clamp(value, 1, kMostLayers));
    ItemType = ItemType::ItemLight;
    CanFall = false;
    triggeredLight = false;
    ShowPicture(lightSprite, Value - 1);
    OnFillMapEnd.Subscribe([this] { SetLight(); });
}

void ItemLight::Bomb(bool) { Trigger(Value, false); }

void ItemLight::Match(bool) { Trigger(Value, false); }

void ItemLight::Trigger(int, bool) {
    if (!BeginHit()) return;
    triggeredLight = true;
    Value = std::max(Value - 1, 0);
    // A hit at 2 leaves 1 and shows picture index 0; a hit at 1 leaves 0, which has no picture, so
    // the light is collected.
    if (Value < 1) {
        EmptyCell();
        FadeOutRemoval();
        BusyFor(kCollectedBusyTime);
        ReportToGoals(ItemType::ItemLight, Value);
        ShowEffect(EffectType::DesLight, kEffectLifetime);
        return;
    }
    ShowPicture(lightSprite, Value - 1);
    Pulse();
    BusyFor(kDimmedBusyTime);
    ShowEffect(EffectType::LightUp, kEffectLifetime);
}

void ItemLight::SetLight() {
    if (!triggeredLight) {
        Value = std::min(Value + 1, kMostLayers);
        ShowPicture(lightSprite, Value - 1);
    }
    // Cleared after each pass, so one hit holds off the regained layer once only.
    triggeredLight = false;
}

void ItemLight::BuildTemplate(engine::GameObject& root) {
    auto* light = BuildObstacle<ItemLight>(root, "ItemLight2");
    light->lightSprite = ItemObstacle::Numbered("ItemLight", 1, kMostLayers);
}
