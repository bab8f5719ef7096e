#pragma once
#include <string>
#include <vector>

#include "game/pieces/ItemObstacle.h"

// A box that stays put and loses a layer to every hit; it counts only when its last layer goes.
// Value is the layers left.
class ItemBoxNormal : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    // By layers left, index layers - 1; more layers than pictures show the last one.
    std::vector<std::string> boxSprite;

    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;
};
