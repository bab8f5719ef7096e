#pragma once
#include <string>
#include <vector>

#include "game/pieces/ItemObstacle.h"

// A gem that locks and unlocks itself after every refill pass; only an unlocked gem can be
// collected, and a locked one ignores every hit, blasts included. It falls. Value 2 starts locked,
// 1 unlocked.
class ItemGem : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    bool isGemLock = false;
    // Unlocked, locked: the picture of each state wherever it is shown.
    std::vector<std::string> gemSprite;

    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;
    // After each refill pass: turns from locked to unlocked or back.
    void SetLock();

private:
    void ShowState();
};
