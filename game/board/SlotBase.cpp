/*
 * Keeps a board cell in step with its place in the grid, the piece it holds and the outline drawn
 * around it. Init gives the cell its coordinates, SetItem ties a piece to it in both the object
 * tree and the controller's itemList, and ShowSide derives the outline from the neighbours in
 * slotList. The owner must set levelBoard before any call that reaches the grids.
 */
#include "game/board/SlotBase.h"

#include <cstdio>

#include "engine/render/SpriteRenderer.h"
#include "game/board/ItemBase.h"
#include "game/board/SlotBubble.h"
#include "game/frame/ManagerPool.h"
#include "game/board/LevelBoard.h"

// Row first, each padded to two digits: row 3, column 12 gives "03---12".
std::string SlotBase::PositionName(int x, int y) {
    char name[32];
    std::snprintf(name, sizeof name, "%02d---%02d", x, y);
    return name;
}

void SlotBase::Init(int x, int y, int value) {
    X = x;
    Y = y;
    Value = value;
    gameObject->name = PositionName(x, y);
}

void SlotBase::OnItemMatch() { IsEmpty = true; }

void SlotBase::Recycle() { ManagerPool::Instance()->poolSlot->RecycleObject(SlotType, gameObject); }

// Off the board counts the same as a gap. The bounds test must come first, since it guards the
// grid access.
bool SlotBase::IsPresent(int x, int y) const {
    const BoardGrid<SlotBase*>& slots = Board().slotList;
    return slots.Contains(x, y) && slots(x, y)->SlotType != SlotType::SlotNull;
}

void SlotBase::ShowSide() {
    const bool up = IsPresent(X - 1, Y);
    const bool down = IsPresent(X + 1, Y);
    const bool left = IsPresent(X, Y - 1);
    const bool right = IsPresent(X, Y + 1);
    const bool upLeft = IsPresent(X - 1, Y - 1);
    const bool upRight = IsPresent(X - 1, Y + 1);
    const bool downLeft = IsPresent(X + 1, Y - 1);
    const bool downRight = IsPresent(X + 1, Y + 1);

    topSide[1]->SetActive(!up);
    downSide[1]->SetActive(!down);
    leftSide[1]->SetActive(!left);
    rightSide[1]->SetActive(!right);

    // A corner turns outwards only when both sides and the diagonal are open, so a lone cell shows
    // all four.
    angleSide[0]->SetActive(!upLeft && !up && !left);
    angleSide[1]->SetActive(!up && !upRight && !right);
    angleSide[2]->SetActive(!left && !downLeft && !down);
    angleSide[3]->SetActive(!right && !down && !downRight);

    // An end runs on only where its side is open, no corner turns there and the diagonal cell is
    // missing too; otherwise the outline turns inwards and the gap beside it draws the notch.
    const auto end = [](engine::GameObject* middle, engine::GameObject* corner, bool diagonal) {
        return middle->ActiveSelf() && !corner->ActiveSelf() && !diagonal;
    };
    // These read the states set above, so they must come last. With a cell to the right and
    // nothing above either, the top line runs on at its right end; with a cell at the upper right,
    // that end is hidden.
    topSide[0]->SetActive(end(topSide[1], angleSide[0], upLeft));
    topSide[2]->SetActive(end(topSide[1], angleSide[1], upRight));
    downSide[0]->SetActive(end(downSide[1], angleSide[2], downLeft));
    downSide[2]->SetActive(end(downSide[1], angleSide[3], downRight));
    leftSide[0]->SetActive(end(leftSide[1], angleSide[0], upLeft));
    leftSide[2]->SetActive(end(leftSide[1], angleSide[2], downLeft));
    rightSide[0]->SetActive(end(rightSide[1], angleSide[1], upRight));
    rightSide[2]->SetActive(end(rightSide[1], angleSide[3], downRight));
}

// The entry of the cell the piece came from is not cleared here.
void SlotBase::SetItem(ItemBase* item) {
    IsEmpty = false;
    item->X = X;
    item->Y = Y;
    item->gameObject->name = gameObject->name;
    item->gameObject->SetParent(gameObject, true);
    item->transform().localScale = glm::vec3(1.f);
    Board().itemList(X, Y) = item;
}

SlotBase* SlotBase::Replace(::SlotType slotType, int value) {
    engine::GameObject* made = ManagerPool::Instance()->poolSlot->GetObject(slotType);
    // Nothing has been changed yet, so on nullptr the old cell stays in use.
    if (!made) return nullptr;
    SlotBase* slot = made->GetComponent<SlotBase>();
    slot->levelBoard = levelBoard;
    slot->Init(X, Y, value);
    made->SetActive(true);
    made->SetParent(gameObject->Parent(), false);
    made->transform.SetPosition(transform().GetPosition());
    made->transform.localScale = transform().localScale;
    LevelBoard& controller = Board();
    controller.slotList(X, Y) = slot;
    // The piece must move to the new cell before Recycle, or it would go to the pool as a child of
    // the old one.
    slot->SetItem(controller.itemList(X, Y));
    // Its neighbours are the same, so the outline is the one this cell showed.
    slot->ShowSide();
    Recycle();
    return slot;
}

LevelBoard& SlotBase::Board() const { return *levelBoard.Get(); }

// The loop puts all the sprites on one layer, so the bubble's own layer has to be set after it.
void SlotBase::ShowTip(bool isTip) {
    for (engine::SpriteRenderer* sprite : gameObject->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->sortingLayer = ToInt(isTip ? SortingLayer::Tip : SortingLayer::Slot);
    }
    // The bubble covers the piece, so off the tip it rests on the piece's layer, not the cell's.
    if (SlotType == SlotType::SlotBubble) static_cast<SlotBubble*>(this)->ShowBubbleTip(isTip);
}
