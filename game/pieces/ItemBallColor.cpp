/*
 * Gives the balloon a colour. The inherited Trigger runs the whole hit and asks PopsFor whether
 * the colour fits, and the pop coroutine asks DesEffect for the burst.
 */
#include "game/pieces/ItemBallColor.h"

#include "engine/services/Resources.h"
#include "game/types/BombType.h"

void ItemBallColor::Init(int x, int y, int value) {
    ItemBallNormal::Init(x, y, value == 0 ? RandomLevelColour() : value);
    // Must follow the base Init, which sets the plain balloon's kind.
    ItemType = ItemType::ItemBallColor;
    ShowPicture(ballSprite, Value - 1);
}

bool ItemBallColor::PopsFor(int colour) const { return colour == Value; }

EffectType ItemBallColor::DesEffect() const {
    if (!IsColour(Value)) return EffectType::DesBall1;
    return static_cast<EffectType>(ToInt(EffectType::DesBall1) + static_cast<int>(ColourIndex(Value)));
}

void ItemBallColor::BuildTemplate(engine::GameObject& root) {
    auto* ball = BuildObstacle<ItemBallColor>(root, "ItemBallColor1");
    ball->ballSprite = ItemObstacle::Numbered("ItemBallColor", 1, ColourCount);
}
