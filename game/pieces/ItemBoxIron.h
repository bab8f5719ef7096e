#pragma once
#include "game/pieces/ItemObstacle.h"

// An iron box: matches beside it leave it untouched; only a blast or a tool breaks it. It falls.
class ItemBoxIron : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;
};
