/*
 * Ties the farm's template paths to the functions that build them and its console word to its
 * handler; the paths are lookup keys, so a changed path must also change wherever it is
 * instantiated.
 */
#include "game/farm/Registry.h"

#include "engine/services/HostConsole.h"
#include "engine/services/Resources.h"
#include "game/farm/AnimalBase.h"
#include "game/farm/FarmConsoleCommand.h"
#include "game/farm/PanelAnimal.h"
#include "game/farm/PanelFarmCapacity.h"
#include "game/farm/UIFarm.h"

void RegisterFarm() {
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelAnimal", &PanelAnimal::BuildTemplate);
    engine::Resources::RegisterTemplate("Prefab/Panel/PanelFarmCapacity", &PanelFarmCapacity::BuildTemplate);
    engine::Resources::RegisterTemplate(UIFarm::kTemplate, &UIFarm::BuildTemplate);
    AnimalBase::RegisterTemplates();
    engine::HostConsole::RegisterCommand("farm", &FarmConsoleCommand::Run);
}
