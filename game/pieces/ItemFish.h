#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "game/pieces/ItemObstacle.h"

// A fish: fixed and untouchable, it looks along its row or column (Value 0 right, 1 left, 2 down,
// 3 up) and after every refill pass shoots a bubble onto one cell of that line.
class ItemFish : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    // The fish picture, turned to face the fish's direction.
    engine::GameObject* fishGo = nullptr;

    void Init(int x, int y, int value) override;

    // The cells the fish may shoot at, nearest the board's top-left first: plain cells and cells whose
    // bubble is broken, whatever piece they hold.
    std::vector<SlotBase*> Targets() const;

private:
    void ShooterBobble();
};
