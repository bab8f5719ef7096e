#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/board/BoardGrid.h"
#include "game/board/MatchLevelMap.h"
#include "game/types/ItemType.h"

class ItemBase;
class SlotBase;

// What pieces and cells know of the level controller. The rules make them meet: the controller
// moves the pieces, and a piece that is struck strikes its neighbours, scores and counts towards
// the goals. So the pieces see only this: the two grids, the level's map, the bombs of the blast
// that is running, the controller's object (blasts run there, so they outlive the bomb), the reports
// to the score and goals, and the hints.
class LevelBoard : public engine::Component {
public:
    // The piece grid and the cell grid; an empty place holds an ItemNull piece, never nothing.
    BoardGrid<ItemBase*> itemList;
    BoardGrid<SlotBase*> slotList;
    std::unique_ptr<MatchLevelMap> matchMap;
    // The pieces the running blast has struck, each once.
    std::vector<ItemBase*> bombList;
    // A jelly was hit in this move, or this move's spreading is decided: no other jelly grows until
    // the board has settled.
    bool jellyDecidedThisMove = false;

    virtual void AddInBombList(ItemBase* item) = 0;
    // Puts an ItemNull in the cell, which then counts as filled.
    virtual void PlaceItemNull(SlotBase* slot) = 0;
    virtual void ChangeScoreValue(int value) = 0;
    // A cleared piece (or broken bubble) of that kind at `pos`, where its goal icon starts its flight.
    virtual void ChangeTargetCount(ItemType itemType, int value, glm::vec3 pos) = 0;
    // One more piece of that kind to clear, for every goal of the kind: a piece that grows asks for more.
    virtual void RaiseGoal(ItemType itemType) = 0;
    virtual bool IsGoalComplete() const = 0;
    // The board changed outside a move: the bomb hints and move hints are found again.
    virtual void ShowBombIcon() = 0;
};
