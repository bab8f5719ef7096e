#pragma once
#include <string>
#include <vector>

#include "game/pieces/ItemObstacle.h"

// A corn cob: every hit husks a layer; it counts when the last one goes. It falls. Value is the
// layers left.
class ItemCorn : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    // By layers left, index layers - 1; more layers than pictures show the last one.
    std::vector<std::string> cornSprite;

    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;
};
