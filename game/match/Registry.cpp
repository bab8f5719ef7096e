/*
 * Hands the template builders of the level's displays, goal slots and effects to the resource
 * service, where they are registered under prefab names.
 */
#include "game/match/Registry.h"

#include "engine/services/Resources.h"
#include "game/match/GoalEffects.h"
#include "game/match/MatchController.h"
#include "game/match/TargetSlot.h"
#include "game/match/UITipText.h"

void RegisterMatch() {
    engine::Resources::RegisterTemplate("Prefab/UI/UITipText", &UITipText::BuildTemplate);
    MatchController::RegisterTemplates();
    GoalEffects::RegisterTemplates();
    TargetSlot::RegisterTemplates();
}
