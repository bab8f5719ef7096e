#pragma once
#include "game/map/UIBonusCounter.h"

// The star counter: stars collected on the map, out of the 20 that open a star box.
class UIStarBonus : public UIBonusCounter {
public:
    // The forced tip may be shown in this visit of the map.
    static inline bool forceTip = true;

    void Init() override;
    void ForceTip() override;
    bool IsStarBonus() const override { return true; }

    static UIStarBonus* Create(engine::GameObject* parent, glm::vec2 position);

protected:
    std::string CountLabel() const override;
};
