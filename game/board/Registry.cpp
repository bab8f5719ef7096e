/*
 * Ties template paths to the functions that build them, while the bursts register their own.
 */
#include "game/board/Registry.h"

#include "engine/services/Resources.h"
#include "game/board/EffectBurst.h"
#include "game/board/ItemNormal.h"
#include "game/board/ItemNull.h"
#include "game/board/SlotBubble.h"
#include "game/board/SlotNormal.h"
#include "game/board/SlotNull.h"

void RegisterBoard() {
    engine::Resources::RegisterTemplate("Prefab/Item/ItemNormal", &ItemNormal::BuildTemplate);
    // MissingTemplate looks for this path for every piece that is not a lock, so without it nearly
    // any level would be refused.
    engine::Resources::RegisterTemplate("Prefab/Item/ItemNull", &ItemNull::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Slot/SlotBubble", &SlotBubble::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Slot/SlotNormal", &SlotNormal::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Slot/SlotNull", &SlotNull::BuildTemplate);
    EffectBurst::RegisterTemplates();
}
