#pragma once
#include "game/pieces/ItemObstacle.h"

// A small ice cream: nothing breaks it; it falls with the refill and is collected when it reaches
// the bottom row of its column.
class ItemIceCream1X1 : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    // Collects it; only its own end-of-refill action calls this.
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;

private:
    // On the bottom row of its column the ice cream is collected.
    void CollectAtBottom();
};
