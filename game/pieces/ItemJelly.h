#pragma once
#include <vector>

#include "engine/core/Task.h"
#include "game/pieces/ItemObstacle.h"

// Jelly: any hit clears it; a move that hits none makes one jelly grow onto a neighbouring plain
// piece or empty cell, and the jelly goal grows with it.
class ItemJelly : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;

    // The pieces a jelly may grow onto, each once: the neighbours above, below, left and right of
    // every jelly in board order.
    static std::vector<ItemBase*> Candidates(const LevelBoard& board);

private:
    void JellyNear();
    engine::Task AddJelly(ItemBase* item);
};
