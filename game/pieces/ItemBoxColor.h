#pragma once
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "game/pieces/ItemObstacle.h"

// A coloured box: a match beside it opens it only in its own colour; a blast opens it whatever the
// colour. It counts towards the box goal. Value is the colour; 0 takes a colour of the level.
class ItemBoxColor : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    // By colour, index colour - 1.
    std::vector<std::string> boxSprite;

    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;
    // The burst of its colour a moment after the hit.
    engine::Task ShowDesEffect();
};
