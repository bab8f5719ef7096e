/*
 * Removes the piece on a hit, but only while it is unlocked. Init takes the first state from
 * Value; after that isGemLock alone holds it, flipped by SetLock at each fill end, and Value stays
 * as it was.
 */
#include "game/pieces/ItemGem.h"

#include "engine/services/Resources.h"

namespace {
constexpr int kLocked = 2;
}  // namespace

void ItemGem::Init(int x, int y, int value) {
    ItemObstacle::Init(x, y, value);
    ItemType = ItemType::ItemGem;
    CanFall = true;
    isGemLock = Value == kLocked;
    ShowState();
    OnFillMapEnd.Subscribe([this] { SetLock(); });
}

void ItemGem::Bomb(bool) { Trigger(Value, false); }

void ItemGem::Match(bool) { Trigger(Value, false); }

void ItemGem::Trigger(int, bool) {
    // The lock is tested first, so a hit on a locked gem never reaches BeginHit.
    if (isGemLock || !BeginHit()) return;
    EmptyCell();
    FadeOutRemoval();
    BusyFor(0.25f);
    ReportToGoals(ItemType::ItemGem, Value);
}

void ItemGem::SetLock() {
    isGemLock = !isGemLock;
    ShowState();
}

void ItemGem::ShowState() { ShowPicture(gemSprite, isGemLock ? 1 : 0); }

void ItemGem::BuildTemplate(engine::GameObject& root) {
    auto* gem = BuildObstacle<ItemGem>(root, "ItemGemUnlocked");
    gem->gemSprite = {"ItemGemUnlocked", "ItemGemLocked"};
}
