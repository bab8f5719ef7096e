#pragma once
#include "game/pieces/ItemObstacle.h"

// A honey box: the first hit breaks it open and leaves honey in its cell.
class ItemHoneyBox : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;
};
