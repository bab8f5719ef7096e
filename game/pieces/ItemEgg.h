#pragma once
#include <string>
#include <vector>

#include "game/pieces/ItemObstacle.h"

// An egg: uncoloured (Value 0) it takes the colour of the first hit; coloured, only a hit of its
// own colour hatches it. A blast on an uncoloured egg gives it a colour of the level. It falls.
class ItemEgg : public ItemObstacle {
public:
    static void BuildTemplate(engine::GameObject& root);
    // Index Value: entry 0 the uncoloured egg, then colours 1 to 6.
    std::vector<std::string> eggSprite;

    void Init(int x, int y, int value) override;
    void Bomb(bool isShowEffect) override;
    void Match(bool isShowEffect) override;
    void Trigger(int value, bool isShowEffect) override;

private:
    // The colour a blast strikes with.
    int BlastColour() const;
};
