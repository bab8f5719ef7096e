#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/pieces/ItemBlock.h"

// A watermelon across 2 x 2 cells: every hit on any of its cells, a blast or a neighbouring match of
// any colour, cuts a slice and counts one towards its goal, even hits that come together. Value is
// the slices left.
class ItemWatermelon : public ItemBlock {
public:
    static void BuildTemplate(engine::GameObject& root);
    // By slices left, index slices - 1.
    std::vector<std::string> watermelonSprite;

    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;

    // On the main part: a slice cut at `pos`, the part that was hit.
    void TriggerWatermelon(glm::vec3 pos);
};
