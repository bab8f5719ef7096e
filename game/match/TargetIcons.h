#pragma once
#include <vector>

#include "game/frame/UIBase.h"
#include "game/types/SortingLayer.h"
#include "game/types/TargetType.h"

namespace engine {
class GameObject;
}
class TargetSlot;

// The level's goals as a row of icons with their counts: what the goals display and the goals
// announcement at the start of a level have in common.
class TargetIcons : public UIBase {
public:
    // Cleared so far and asked for, per goal, in the order of the level's goals.
    std::vector<int> targetValue;
    std::vector<int> targetMaxValue;
    std::vector<TargetType> targetType;
    std::vector<TargetSlot*> targetSlot;

    // Destroys the icons (they are made afresh for the next level).
    void Recycle();

    // An icon of `kind` from the target pool, white, under `parent` at `scale`, active.
    static TargetSlot* TakeIcon(TargetType kind, engine::GameObject* parent, float scale);

protected:
    // Reads the goals of the current level and takes one icon per goal.
    void TakeTargetIcons(engine::GameObject* parent, float scale);
    // Shows every goal's count on the icons, drawn on `layer`.
    void ShowCounts(SortingLayer layer);
};
