/*
 * Connects prefab paths to the functions that build them, so a piece can be named by a string
 * instead of by its class. Each obstacle or collectable hands over the address of its own
 * BuildTemplate, and the two effect classes then register theirs through a call of their own.
 * Nothing is kept here: the pairs go straight to engine::Resources.
 */
#include "game/pieces/Registry.h"

#include "engine/services/Resources.h"
#include "game/pieces/BlockEffects.h"
#include "game/pieces/ItemBallColor.h"
#include "game/pieces/ItemBallNormal.h"
#include "game/pieces/ItemBear.h"
#include "game/pieces/ItemBoxColor.h"
#include "game/pieces/ItemBoxIron.h"
#include "game/pieces/ItemBoxNormal.h"
#include "game/pieces/ItemCake.h"
#include "game/pieces/ItemCorn.h"
#include "game/pieces/ItemEgg.h"
#include "game/pieces/ItemFish.h"
#include "game/pieces/ItemFlower.h"
#include "game/pieces/ItemGem.h"
#include "game/pieces/ItemHoney.h"
#include "game/pieces/ItemHoneyBox.h"
#include "game/pieces/ItemIceCream1X1.h"
#include "game/pieces/ItemIceCream2X2.h"
#include "game/pieces/ItemJelly.h"
#include "game/pieces/ItemLight.h"
#include "game/pieces/ItemLock.h"
#include "game/pieces/ItemMonster.h"
#include "game/pieces/ItemSheep.h"
#include "game/pieces/ItemSodaBox.h"
#include "game/pieces/ItemWatermelon.h"
#include "game/pieces/PieceEffects.h"

// A new piece needs its include above and a line here. The path is plain text that the compiler
// does not compare with the class beside it, so a misspelt one still builds and registers the
// piece under the wrong name.
void RegisterPieces() {
    // Each item's path is "Prefab/Item/" followed by its class name, so ItemBear goes under
    // "Prefab/Item/ItemBear". The builder is passed as a function pointer and is not called on
    // these lines.
    engine::Resources::RegisterTemplate("Prefab/Item/ItemBallColor", &ItemBallColor::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemBallNormal", &ItemBallNormal::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemBear", &ItemBear::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemBoxColor", &ItemBoxColor::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemBoxIron", &ItemBoxIron::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemBoxNormal", &ItemBoxNormal::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemCake", &ItemCake::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemCorn", &ItemCorn::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemEgg", &ItemEgg::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemFish", &ItemFish::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemFlower", &ItemFlower::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemGem", &ItemGem::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemHoney", &ItemHoney::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemHoneyBox", &ItemHoneyBox::BuildTemplate);
    // The two ice cream sizes are separate classes with separate paths, so a change to one
    // registration leaves the other as it was.
    engine::Resources::RegisterTemplate("Prefab/Item/ItemIceCream1X1", &ItemIceCream1X1::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemIceCream2X2", &ItemIceCream2X2::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemJelly", &ItemJelly::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemLight", &ItemLight::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemLock", &ItemLock::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemMonster", &ItemMonster::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemSheep", &ItemSheep::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemSodaBox", &ItemSodaBox::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Item/ItemWatermelon", &ItemWatermelon::BuildTemplate);
    // Effects list their own paths inside their classes, so a new effect of either class needs no
    // line here.
    BlockEffects::RegisterTemplates();
    PieceEffects::RegisterTemplates();
}
