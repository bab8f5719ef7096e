#pragma once
#include "engine/core/Check.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/types/ItemType.h"
#include "game/types/SortingLayer.h"

class LevelBoard;
class SlotBase;

// A piece of the board. Each kind derives from it and answers the three hits in its own way:
// Trigger when a neighbour is cleared by a match, Bomb when a blast or tool strikes its cell, Match
// when it is cleared as part of the tapped group. While it resolves a hit it is busy (IsBusy),
// and the board waits for it before refilling.
class ItemBase : public engine::Component {
public:
    // For the templates of every kind: a piece's picture fills 0.8 of a cell, its touch area the
    // whole pitch of 0.85, so that a touch between two pieces still finds one.
    static constexpr float kPieceSize = 0.8f;
    static constexpr float kTouchSize = 0.85f;

    int X = 0;
    int Y = 0;
    int Value = 0;
    bool CanFall = false;
    bool CanMatch = false;
    bool IsFalling = false;
    bool IsBusy = false;
    ::ItemType ItemType = ::ItemType::ItemNull;
    // Actions of the piece to run each time the board has been refilled; emptied by Init.
    engine::Event<> OnFillMapEnd;
    // The board the piece is on: whoever places a piece hands it the board before Init.
    engine::Weak<LevelBoard> levelBoard;

    // Sets the piece up at (x, y); every kind sets its ItemType, CanFall and CanMatch.
    virtual void Init(int x, int y, int value);
    virtual void Bomb(bool ShowEffect);
    virtual void Match(bool isShowEffect);
    // A neighbour was cleared; `value` is that piece's Value (its colour for coloured pieces).
    virtual void Trigger(int value, bool isShowEffect);
    virtual void Recycle();
    // Lifts the piece, and the bubble of its cell, above the tutorial mask, or puts them back.
    virtual void ShowTip(bool isTip);
    virtual void SetLayer(SortingLayer sortingLayer);
    // Shows its pictures again with or without the colour symbols, as the player now has them; only
    // the plain pieces, and what shows one, carry them.
    virtual void RefreshSymbol() {}

    // Hits the neighbours above, below, left and right, in this order, with this piece's Value.
    void TriggerNear();
    // Puts a new piece of `itemType` in this one's place, busy for 0.5 s, and recycles this one;
    // with `isAni` it grows and fades in. Answers the new piece, or nullptr (and changes nothing)
    // when the kind has no template.
    ItemBase* Replace(::ItemType itemType, int value, bool isAni);
    void OnTriggerEnd();
    // The touch area the board's ray is cast against.
    void ShowCollider(bool isShow);

    // This piece as the class its kind stands for, where a list holds only that kind (a group of
    // bombs, a group of plain pieces). Anything else in the list is a fault of the code that built it.
    template <class Kind>
    Kind& As() {
        auto* piece = dynamic_cast<Kind*>(this);
        engine::Check(piece != nullptr, "a piece of a group is not of the group's kind");
        return *piece;
    }

protected:
    LevelBoard& Board() const;
    // The cell at the piece's position.
    SlotBase* Slot() const;
    // Ends the busy time after `delayTime`, even if the piece has been recycled by then.
    void EndTriggerAfter(float delayTime);

private:
    // Before the piece is set up at (x, y): an old place in the grid that still names it gets an ItemNull.
    void LeavePlace(int x, int y);
};
