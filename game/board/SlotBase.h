#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/types/SlotType.h"

class ItemBase;
class LevelBoard;

// A cell of the board: draws the background and the outline, and records whether its piece has been
// cleared. The kinds derive from it; the pieces stand in it as children of its object.
class SlotBase : public engine::Component {
public:
    int X = 0;
    int Y = 0;
    int Value = 0;
    bool IsEmpty = false;
    ::SlotType SlotType = ::SlotType::SlotNull;
    // Border pieces of each side: 0 the end at the side's first corner (left end of top and bottom,
    // upper end of left and right), 1 the middle, 2 the other end.
    std::array<engine::GameObject*, 3> topSide{};
    std::array<engine::GameObject*, 3> downSide{};
    std::array<engine::GameObject*, 3> leftSide{};
    std::array<engine::GameObject*, 3> rightSide{};
    // Corners: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
    std::array<engine::GameObject*, 4> angleSide{};
    // The board the cell is part of: whoever places a cell hands it the board before Init.
    engine::Weak<LevelBoard> levelBoard;

    // "03---05": the name of the scene object of the cell at (3, 5), and of the piece in it.
    static std::string PositionName(int x, int y);

    virtual void Init(int x, int y, int value);
    // The piece standing here has been cleared; the refill looks for cells marked so.
    virtual void OnItemMatch();
    virtual void Recycle();
    // Switches the outline pieces by the neighbours; every cell of the board must exist already.
    virtual void ShowSide();

    // Makes `item` the piece of this cell. It keeps its place in the scene, so a piece on its way
    // here is moved to the cell centre by whoever moves it.
    void SetItem(ItemBase* item);
    // Puts a cell of another kind in this one's place, with the same piece, and recycles this one.
    // Nothing changes when the kind has no template.
    SlotBase* Replace(::SlotType slotType, int value);
    // Lifts the cell above the tutorial mask, or puts it back.
    void ShowTip(bool isTip);

protected:
    LevelBoard& Board() const;
    // A neighbour counts when it lies on the board and is not a gap.
    bool IsPresent(int x, int y) const;
};
