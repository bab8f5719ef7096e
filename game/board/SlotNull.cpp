/*
 * Sets up gap cells, which get inner corners but no background tile, and chooses which of those
 * corners show.
 */
#include "game/board/SlotNull.h"

#include "engine/services/Resources.h"
#include "game/board/SlotOutline.h"

void SlotNull::Init(int x, int y, int value) {
    SlotBase::Init(x, y, value);
    SlotType = SlotType::SlotNull;
}

void SlotNull::ShowSide() {
    const bool up = IsPresent(X - 1, Y);
    const bool down = IsPresent(X + 1, Y);
    const bool left = IsPresent(X, Y - 1);
    const bool right = IsPresent(X, Y + 1);
    // A corner shows when both neighbours beside it are present: with only up and left present,
    // just corner 0 appears.
    angleSide[0]->SetActive(up && left);
    angleSide[1]->SetActive(up && right);
    angleSide[2]->SetActive(left && down);
    angleSide[3]->SetActive(right && down);
}

void SlotNull::BuildTemplate(engine::GameObject& root) {
    SlotNull* slot = root.AddComponent<SlotNull>();
    SlotOutline::AddOutline(root, *slot, true);
}
