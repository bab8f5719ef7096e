/*
 * Ties the SystemNotify template's path to the function that builds it.
 */
#include "game/platform/Registry.h"

#include "engine/services/Resources.h"
#include "game/platform/SystemNotify.h"

void RegisterPlatform() { engine::Resources::RegisterTemplate(SystemNotify::kTemplate, &SystemNotify::BuildTemplate); }
