#pragma once
#include <string>
#include <vector>

#include "game/pieces/ItemObstacle.h"

// A flower: a hit opens it, a hit while open collects it, and after a refill in which it was not hit
// it closes again. It falls. Value 1 closed, 2 open.
class ItemFlower : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    // Hit since the last refill; a lock that reveals the flower sets it too.
    bool triggeredFlower = false;
    // Closed, open.
    std::vector<std::string> flowerSprite;

    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;
    // After each refill pass: closes when it was not hit.
    void SetFlower();
};
