/*
 * Builds the sprites of a cell template and stores the frame pieces in the arrays of its SlotBase.
 * ShowSide later switches them by index, so the order of storing matters. The frame pieces share
 * one size and get no offset, which leaves the place of the line to each picture.
 */
#include "game/board/SlotOutline.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "game/board/SlotBase.h"
#include "game/types/SortingLayer.h"

namespace {

// Cell pitch before scaling, and a frame piece's share of it (208 of 160 pixels).
constexpr float kPitch = 0.85f;
// 0.85 x 208 / 160 = 1.105, so a frame piece is 0.255 larger than the tile it surrounds.
constexpr float kFramePitch = kPitch * 208.f / 160.f;
// Frame pieces lie over every tile of the board.
constexpr int kOutlineOrder = 2;

// `name` serves both the object and its picture, so it has to be the name of a sprite.
engine::SpriteRenderer* AddSprite(engine::GameObject& parent, const std::string& name, float size, int order) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = name;
    sprite->size = {size, size};
    sprite->sortingLayer = ToInt(SortingLayer::Slot);
    sprite->sortingOrder = order;
    sprite->still = true;
    return sprite;
}

engine::GameObject* AddFramePiece(engine::GameObject& root, const std::string& name) {
    engine::GameObject* piece = AddSprite(root, name, kFramePitch, kOutlineOrder)->gameObject;
    // Off from the start; a gap's ShowSide never touches its sides and relies on this.
    piece->SetActive(false);
    return piece;
}

void AddSide(engine::GameObject& root, std::array<engine::GameObject*, 3>& side, const std::string& name) {
    // "Top" gives SlotBorderTopStart, SlotBorderTop and SlotBorderTopEnd for indexes 0, 1 and 2.
    side[0] = AddFramePiece(root, "SlotBorder" + name + "Start");
    side[1] = AddFramePiece(root, "SlotBorder" + name);
    side[2] = AddFramePiece(root, "SlotBorder" + name + "End");
}

}  // namespace

namespace SlotOutline {

void AddTile(engine::GameObject& root) {
    auto* tile = root.AddComponent<engine::SpriteRenderer>();
    tile->sprite = "SlotNormal";
    tile->size = {kPitch, kPitch};
    tile->sortingLayer = ToInt(SortingLayer::Slot);
    // The board's cells and outline stand still through a level: drawn once, kept as pixels.
    tile->still = true;
}

void AddOutline(engine::GameObject& root, SlotBase& slot, bool innerCorners) {
    AddSide(root, slot.topSide, "Top");
    AddSide(root, slot.downSide, "Bottom");
    AddSide(root, slot.leftSide, "Left");
    AddSide(root, slot.rightSide, "Right");
    // Same order as angleSide: index 2 becomes SlotCornerBottomLeft, or SlotInnerCornerBottomLeft
    // for a gap.
    const char* corners[] = {"TopLeft", "TopRight", "BottomLeft", "BottomRight"};
    const std::string family = innerCorners ? "SlotInnerCorner" : "SlotCorner";
    for (std::size_t i = 0; i < slot.angleSide.size(); ++i)
        slot.angleSide[i] = AddFramePiece(root, family + corners[i]);
}

}  // namespace SlotOutline
