#pragma once
#include "engine/core/GameObject.h"
#include "game/pieces/ItemObstacle.h"

// A sheep that stays on the board: every hit makes it jump and counts once towards the sheep goal.
class ItemSheep : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    // The animal itself, which jumps inside the piece.
    engine::GameObject* sheep = nullptr;

    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;
};
