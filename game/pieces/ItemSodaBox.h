#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "game/pieces/ItemBlock.h"

// A crate of soda bottles across 2 x 2 cells, one bottle per colour. A neighbouring match knocks out
// the bottle of its own colour, a blast one still there at random; each bottle counts one towards the
// goal, and the crate goes with its last bottle. Value is the layout of its bottles, 0 or 1.
class ItemSodaBox : public ItemBlock {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr int kBottles = 6;

    // Bottle i has colour i + 1; children of the crate's picture, so only the main part shows them.
    std::array<engine::GameObject*, kBottles> sodaBottle{};
    // On the main part: which bottles are still there.
    std::array<bool, kBottles> isShowSodaBottle{};
    // Where each bottle stands in the crate, by layout.
    std::array<std::array<float, kBottles>, 2> bottlePos{};

    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;

    // On the main part: knocks out the bottle of colour `value`, if it is still there.
    void TriggerBottle(int value);
};
