#pragma once
#include "game/pieces/ItemObstacle.h"

// Honey left by a honey box: any hit clears it, and it counts towards the honey goal.
class ItemHoney : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;
};
