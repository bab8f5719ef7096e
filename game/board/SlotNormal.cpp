/*
 * Sets up ordinary playing cells with a background tile and outer corners, setting their kind once
 * the base Init has run.
 */
#include "game/board/SlotNormal.h"

#include "engine/services/Resources.h"
#include "game/board/SlotOutline.h"

void SlotNormal::Init(int x, int y, int value) {
    SlotBase::Init(x, y, value);
    SlotType = SlotType::SlotNormal;
}

void SlotNormal::BuildTemplate(engine::GameObject& root) {
    SlotOutline::AddTile(root);
    SlotNormal* slot = root.AddComponent<SlotNormal>();
    SlotOutline::AddOutline(root, *slot, false);
}
