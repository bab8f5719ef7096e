#pragma once
#include "game/map/UIBonusCounter.h"

// The level counter: levels opened toward a level box, shown as the level that opens the next box.
class UILevelBonus : public UIBonusCounter {
public:
    bool IsStarBonus() const override { return false; }

    static UILevelBonus* Create(engine::GameObject* parent, glm::vec2 position);

protected:
    std::string CountLabel() const override;
};
