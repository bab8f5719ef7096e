/*
 * Hatches an egg in two steps. An egg of Value 0 takes the colour of the first coloured hit; after
 * that, only a hit of the same colour hatches it. Bomb and Match get their colour from
 * BlastColour: one of the level's for an uncoloured egg, otherwise the egg's own, which fits.
 */
#include "game/pieces/ItemEgg.h"

#include "engine/services/Resources.h"
#include "game/types/BombType.h"

namespace {
constexpr float kColouredBusyTime = 0.5f;
constexpr float kHatchedBusyTime = 0.1f;
}  // namespace

void ItemEgg::Init(int x, int y, int value) {
    ItemObstacle::Init(x, y, IsColour(value) ? value : 0);
    ItemType = ItemType::ItemEgg;
    CanFall = true;
    // No minus one here: picture 0 is the uncoloured egg.
    ShowPicture(eggSprite, Value);
}

int ItemEgg::BlastColour() const { return Value == 0 ? RandomLevelColour() : Value; }

void ItemEgg::Bomb(bool) { Trigger(BlastColour(), false); }

void ItemEgg::Match(bool) { Trigger(BlastColour(), false); }

void ItemEgg::Trigger(int value, bool) {
    if (!BeginHit()) return;
    if (Value == 0) {
        // A hit that carries no colour leaves the egg as it was.
        if (!IsColour(value)) {
            RefuseHit();
            return;
        }
        Value = value;
        ShowPicture(eggSprite, Value);
        Pulse();
        BusyFor(kColouredBusyTime);
        return;
    }
    if (value != Value) {
        RefuseHit();
        return;
    }
    // Relies on the egg effects following DesEgg1 in colour order.
    ShowEffect(static_cast<EffectType>(ToInt(EffectType::DesEgg1) + static_cast<int>(ColourIndex(Value))));
    EmptyCell();
    ReportToGoals(ItemType::ItemEgg, Value);
    InstantRemoval();
    BusyFor(kHatchedBusyTime);
}

void ItemEgg::BuildTemplate(engine::GameObject& root) {
    auto* egg = BuildObstacle<ItemEgg>(root, "ItemEgg0");
    egg->eggSprite = ItemObstacle::Numbered("ItemEgg", 0, ColourCount);
}
