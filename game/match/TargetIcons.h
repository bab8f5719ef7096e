#pragma once
#include <vector>

#include "game/match/LevelDisplay.h"
#include "game/types/SortingLayer.h"
#include "game/types/TargetType.h"

namespace engine {
class GameObject;
}
class LevelRules;
class TargetSlot;

// The level's goals as a row of icons with their counts, as the level's rules hold them: what the
// goals display and the goals announcement at the start of a level have in common.
class TargetIcons : public LevelDisplay {
public:
    // One icon per goal of the level, in the order of its goals.
    std::vector<TargetSlot*> targetSlot;

    // Destroys the icons (they are made afresh for the next level).
    void Recycle();

    // An icon of `kind` from the target pool, white, under `parent` at `scale`, active.
    static TargetSlot* TakeIcon(TargetType kind, engine::GameObject* parent, float scale);

protected:
    // The rules of the level shown, or nothing before it is built.
    const LevelRules* rules = nullptr;

    // Takes one icon per goal of the level `shown` rules.
    void TakeTargetIcons(const LevelRules& shown, engine::GameObject* parent, float scale);
    // Shows every goal's count on the icons, drawn on `layer`.
    void ShowCounts(SortingLayer layer);
    // Shows goal `goal`'s count on its icon; `finished` as it lands.
    void ShowCount(std::size_t goal, bool finished);
};
