#pragma once
#include <string>
#include <vector>

#include "game/pieces/ItemObstacle.h"

// A cake of one to three layers: every hit takes a layer; it counts when the last one goes. It
// falls. Value is the layers left.
class ItemCake : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    // By layers left, index layers - 1.
    std::vector<std::string> cakeSprite;

    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;
};
