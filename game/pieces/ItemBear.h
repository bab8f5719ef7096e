#pragma once
#include <string>
#include <vector>

#include "game/pieces/ItemBlock.h"

// A bear asleep across 2 x 2 cells: only blasts reach it. Each blast costs it one point of strength,
// however many of its cells the blast covers; it counts towards its goal once, when it goes. Value
// is its strength.
class ItemBear : public ItemBlock {
public:
    static void BuildTemplate(engine::GameObject& root);
    // By strength left, index strength - 1.
    std::vector<std::string> bearSprite;

    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;

    // On the main part: one blast's worth.
    void TriggerBear();
};
