/*
 * Files the bomb's builder under its prefab path, then lets the bolt and effect classes register
 * their own templates.
 */
#include "game/bombs/Registry.h"

#include "engine/services/Resources.h"
#include "game/bombs/BombEffects.h"
#include "game/bombs/EffectBolt.h"
#include "game/bombs/ItemBomb.h"

void RegisterBombs() {
    engine::Resources::RegisterTemplate("Prefab/Item/ItemBomb", &ItemBomb::BuildTemplate);
    EffectBolt::RegisterTemplates();
    BombEffects::RegisterTemplates();
}
