#pragma once
#include "game/pieces/ItemObstacle.h"

// A monster: matches beside it leave it untouched; only a blast or a tool drives it off. It falls.
class ItemMonster : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;
};
