#pragma once
#include "engine/core/GameObject.h"

class SlotBase;

// The pictures of a cell template. Board art is drawn at 200 pixels per unit for a 160-pixel cell;
// tiles and frame pieces are stretched to the cell pitch so that neighbouring cells and their
// outlines join without seams.
namespace SlotOutline {

// The background tile of a playing cell.
void AddTile(engine::GameObject& root);
// The twelve border pieces and four corners of `slot`, all off until ShowSide; a gap's corners are
// the inner ones that fill the notch where the outline turns inwards.
void AddOutline(engine::GameObject& root, SlotBase& slot, bool innerCorners);

}  // namespace SlotOutline
