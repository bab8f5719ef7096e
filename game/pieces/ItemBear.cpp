/*
 * Sends a blast on any part of the bear to its main part, which alone loses strength and changes
 * the picture. With strength 2, the first blast leaves 1 and shows picture index 0; the second
 * reaches 0, reports the goal and removes the parts.
 */
#include "game/pieces/ItemBear.h"

#include "engine/services/Resources.h"

namespace {
constexpr int kStrengthPictures = 3;
constexpr float kHurtBusyTime = 0.2f;
constexpr float kGoneBusyTime = 0.1f;
constexpr float kEffectTime = 1.f;
}  // namespace

void ItemBear::Init(int x, int y, int value) {
    ItemBlock::Init(x, y, value);
    ItemType = ItemType::ItemBear;
    ShowPicture(bearSprite, Value - 1);
}

void ItemBear::Bomb(bool) { static_cast<ItemBear&>(Main()).TriggerBear(); }

void ItemBear::Match(bool) {}

void ItemBear::Trigger(int, bool) {}

void ItemBear::TriggerBear() {
    // A blast over several cells strikes each part: the busy time lets only the first one through.
    if (!BeginHit()) return;
    --Value;
    if (Value < 1) {
        ReportToGoals(ItemType::ItemBear, Value, Centre());
        // Both calls walk the main part's list, so the cells are emptied while the parts are still
        // in place.
        EmptyBlock();
        RemoveParts();
        BusyFor(kGoneBusyTime);
        return;
    }
    ShowEffect(EffectType::DesBear, kEffectTime);
    ShowPicture(bearSprite, Value - 1);
    PulseBlock();
    BusyFor(kHurtBusyTime);
}

void ItemBear::BuildTemplate(engine::GameObject& root) {
    auto* bear = BuildBlock<ItemBear>(root, "ItemBear1");
    bear->bearSprite = ItemObstacle::Numbered("ItemBear", 1, kStrengthPictures);
}
