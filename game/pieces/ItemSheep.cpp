/*
 * Bomb and Match both lead to Trigger, where BeginHit drops a hit that comes while the last one is
 * still being played. An accepted hit jumps the child object, not the piece, and reports to the
 * goals without emptying the cell.
 */
#include "game/pieces/ItemSheep.h"

#include "engine/anim/Tweens.h"
#include "engine/services/Resources.h"

namespace {
constexpr float kJumpHeight = 0.25f;
constexpr float kJumpTime = 0.2f;
constexpr float kBusyTime = 0.5f;
}  // namespace

void ItemSheep::Init(int x, int y, int value) {
    ItemObstacle::Init(x, y, value);
    ItemType = ItemType::ItemSheep;
    CanFall = false;
    // Recentres the child in case an earlier jump was left unfinished.
    sheep->transform.localPosition = glm::vec3(0.f);
}

void ItemSheep::Bomb(bool) { Trigger(Value, false); }

void ItemSheep::Match(bool) { Trigger(Value, false); }

void ItemSheep::Trigger(int, bool) {
    if (!BeginHit()) return;
    // The jump is told in the piece's own units; the tween moves in the scene's.
    const float scale = transform().GetLossyScale().y;
    engine::Tweens::Jump(*sheep, transform().GetPosition(), kJumpHeight * scale, 1, kJumpTime);
    // Longer than the 0.2 s jump, so the next one starts from rest.
    BusyFor(kBusyTime);
    ReportToGoals(ItemType::ItemSheep, Value);
}

void ItemSheep::BuildTemplate(engine::GameObject& root) {
    auto* item = root.AddComponent<ItemSheep>();
    item->sheep = engine::GameObject::Create("Sheep", &root);
    item->picture = item->sheep->AddComponent<engine::SpriteRenderer>();
    item->picture->sprite = "ItemSheep";
    item->picture->size = glm::vec2(ItemBase::kPieceSize);
    root.AddComponent<engine::BoxCollider>()->size = glm::vec2(ItemBase::kTouchSize);
}
