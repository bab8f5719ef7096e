#pragma once
#include <string>
#include <vector>

#include "game/pieces/ItemObstacle.h"

// A lantern of two layers: a hit dims it by one, a hit on the last collects it, and a refill in which
// it was not hit lights it up again. It stays put. Value is the layers, 1 or 2.
class ItemLight : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    // Hit since the last refill.
    bool triggeredLight = false;
    // By layers, index layers - 1.
    std::vector<std::string> lightSprite;

    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;
    // After each refill pass: regains a layer when it was not hit.
    void SetLight();
};
