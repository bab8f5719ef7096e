#pragma once
#include <string>
#include <vector>

#include "game/pieces/ItemBallNormal.h"

// A coloured balloon: a match beside it pops it only in its own colour; a blast pops it whatever
// the colour. Value is the colour; 0 takes a colour of the level.
class ItemBallColor : public ItemBallNormal {
public:
    static void BuildTemplate(engine::GameObject& root);
    // By colour, index colour - 1.
    std::vector<std::string> ballSprite;

    void Init(int x, int y, int value) override;

protected:
    bool PopsFor(int colour) const override;
    EffectType DesEffect() const override;
};
