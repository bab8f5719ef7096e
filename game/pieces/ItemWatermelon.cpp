#include "game/pieces/ItemWatermelon.h"

#include "engine/services/Resources.h"

namespace {
constexpr int kSlicePictures = 4;
constexpr float kGoneBusyTime = 0.25f;
constexpr float kSliceEffectTime = 1.f;
constexpr float kPlateEffectTime = 2.f;
}  // namespace

void ItemWatermelon::Init(int x, int y, int value) {
    ItemBlock::Init(x, y, value);
    ItemType = ItemType::ItemWatermelon;
    ShowPicture(watermelonSprite, Value - 1);
}

void ItemWatermelon::Bomb(bool) { static_cast<ItemWatermelon&>(Main()).TriggerWatermelon(transform().GetPosition()); }

void ItemWatermelon::Match(bool) {}

void ItemWatermelon::Trigger(int, bool) { Bomb(true); }

void ItemWatermelon::TriggerWatermelon(glm::vec3 pos) {
    // Slices are cut even while the block is busy; once it is going, its parts still in the grid
    // pass on no hit, or its goal would be counted again.
    if (IsRemoved()) return;
    --Value;
    if (Value >= 1) {
        ShowPicture(watermelonSprite, Value - 1);
        PulseBlock();
        ReportToGoals(ItemType::ItemWatermelon, Value, pos);
        ShowBlockEffect(EffectType::DesWatermelon, kSliceEffectTime);
        return;
    }
    if (IsBusy) return;
    IsBusy = true;
    EmptyBlock();
    ReportToGoals(ItemType::ItemWatermelon, Value, pos);
    FadeOutBlock();
    BusyFor(kGoneBusyTime);
    ShowBlockEffect(EffectType::DesWatermelon, kSliceEffectTime);
    ShowBlockEffect(EffectType::DesWatermelonPlate, kPlateEffectTime);
}

void ItemWatermelon::BuildTemplate(engine::GameObject& root) {
    auto* watermelon = BuildBlock<ItemWatermelon>(root, "ItemWatermelon1");
    watermelon->watermelonSprite = ItemObstacle::Numbered("ItemWatermelon", 1, kSlicePictures);
}
