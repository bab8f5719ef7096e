/*
 * Adds only its kind to the base cell. Neighbours read SlotType when they draw their outlines, so
 * Init has to run before any ShowSide.
 */
#include "game/board/SlotNormal.h"

#include "engine/services/Resources.h"
#include "game/board/SlotOutline.h"

void SlotNormal::Init(int x, int y, int value) {
    SlotBase::Init(x, y, value);
    SlotType = SlotType::SlotNormal;
}

namespace {
void BuildSlotNormal(engine::GameObject& root) {
    SlotOutline::AddTile(root);
    SlotNormal* slot = root.AddComponent<SlotNormal>();
    SlotOutline::AddOutline(root, *slot, false);
}
const engine::TemplateRegistration slotNormalTemplate("Prefab/Slot/SlotNormal", BuildSlotNormal);
}  // namespace
