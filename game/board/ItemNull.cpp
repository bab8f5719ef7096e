/*
 * Sets up the content of an empty place, which has a touch area but no picture and neither falls
 * nor matches.
 */
#include "game/board/ItemNull.h"

#include "engine/core/BoxCollider.h"
#include "engine/services/Resources.h"

void ItemNull::Init(int x, int y, int value) {
    ItemBase::Init(x, y, value);
    ItemType = ItemType::ItemNull;
    CanFall = false;
    CanMatch = false;
}

void ItemNull::BuildTemplate(engine::GameObject& root) {
    root.AddComponent<ItemNull>();
    root.AddComponent<engine::BoxCollider>()->size = glm::vec2(ItemBase::kTouchSize);
}
