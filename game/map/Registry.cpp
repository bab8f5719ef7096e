/*
 * Ties the map's panels, effects, console command and promotion callback to the registries that
 * look them up later by path, by name or in rotation.
 */
#include "game/map/Registry.h"

#include "engine/services/HostConsole.h"
#include "engine/services/Resources.h"
#include "game/map/MapConsoleCommand.h"
#include "game/map/MapEffects.h"
#include "game/map/PanelBonusBox.h"
#include "game/map/PanelBonusBoxOpen.h"
#include "game/map/PanelFail.h"
#include "game/map/PanelPass.h"
#include "game/map/PanelQuitLevel.h"
#include "game/map/UIMoreGame.h"
#include "game/platform/ManagerPromotion.h"

void RegisterMap() {
    // The path is the key the template is stored under, so changing it here means changing it
    // wherever the panel is loaded by that path.
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelBonusBox", &PanelBonusBox::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelBonusBoxOpen", &PanelBonusBoxOpen::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelFail", &PanelFail::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelPass", &PanelPass::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelQuitLevel", &PanelQuitLevel::BuildTemplate);
    MapEffects::RegisterTemplates();
    engine::HostConsole::RegisterCommand("pass", &MapConsoleCommand::Run);
    ManagerPromotion::AddRotation(&UIMoreGame::ChangeAdType);
}
