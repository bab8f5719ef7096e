/*
 * Steps Value up with each accepted hit and back down after a fill without one. Bomb and Match
 * both lead to Trigger, and triggeredFlower carries the news of a hit from there to SetFlower.
 */
#include "game/pieces/ItemFlower.h"

#include <algorithm>

#include "engine/services/Resources.h"

namespace {
constexpr int kClosed = 1;
constexpr int kOpen = 2;
constexpr float kOpenBusyTime = 0.5f;
constexpr float kCollectedBusyTime = 0.25f;
}  // namespace

void ItemFlower::Init(int x, int y, int value) {
    ItemObstacle::Init(x, y, std::clamp(value, kClosed, kOpen));
    ItemType = ItemType::ItemFlower;
    CanFall = true;
    triggeredFlower = false;
    ShowPicture(flowerSprite, Value - 1);
    OnFillMapEnd.Subscribe([this] { SetFlower(); });
}

void ItemFlower::Bomb(bool) { Trigger(Value, false); }

void ItemFlower::Match(bool) { Trigger(Value, false); }

void ItemFlower::Trigger(int, bool) {
    if (!BeginHit()) return;
    triggeredFlower = true;
    // A closed flower goes from 1 to 2 and shows picture index 1; an open one goes from 2 to 3,
    // past kOpen, and is collected.
    ++Value;
    if (Value > kOpen) {
        EmptyCell();
        FadeOutRemoval();
        BusyFor(kCollectedBusyTime);
        ReportToGoals(ItemType::ItemFlower, Value);
        return;
    }
    ShowEffect(EffectType::FlowerOpen);
    ShowPicture(flowerSprite, Value - 1);
    Pulse();
    BusyFor(kOpenBusyTime);
}

void ItemFlower::SetFlower() {
    if (!triggeredFlower) {
        // Tested before Value is lowered, so a flower that was already closed plays no effect.
        if (Value == kOpen) ShowEffect(EffectType::FlowerClose);
        Value = std::max(Value - 1, kClosed);
        ShowPicture(flowerSprite, Value - 1);
    }
    triggeredFlower = false;
}

void ItemFlower::BuildTemplate(engine::GameObject& root) {
    auto* flower = BuildObstacle<ItemFlower>(root, "ItemFlower1");
    flower->flowerSprite = ItemObstacle::Numbered("ItemFlower", 1, 2);
}
