#pragma once
#include "engine/core/Task.h"
#include "game/pieces/ItemObstacle.h"

// A balloon: any hit pops it. It falls, and counts towards the balloon goal.
class ItemBallNormal : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;
    // The pop a moment after the hit: its sound and its burst.
    engine::Task ShowDesEffect();

protected:
    virtual bool PopsFor(int colour) const;
    virtual EffectType DesEffect() const;
};
