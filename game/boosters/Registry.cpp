/*
 * Ties the prefab paths of the tool panels to the functions that build them, and passes on to
 * PanelAddMove and ToolEffects for theirs.
 */
#include "game/boosters/Registry.h"

#include "engine/services/Resources.h"
#include "game/boosters/PanelAddMove.h"
#include "game/boosters/PanelLevelInfo.h"
#include "game/boosters/PanelLevelTool.h"
#include "game/boosters/PanelToolShop.h"
#include "game/boosters/PanelToolUnlock.h"
#include "game/boosters/ToolEffects.h"

void RegisterBoosters() {
    // A path is matched as text, so it has to stay the same as the one used to load the prefab.
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelLevelInfo", &PanelLevelInfo::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelLevelTool", &PanelLevelTool::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelToolShop", &PanelToolShop::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelToolUnlock", &PanelToolUnlock::BuildTemplate);
    PanelAddMove::RegisterTemplates();
    ToolEffects::RegisterTemplates();
}
