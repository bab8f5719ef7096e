/*
 * Makes the replay overlay available under its prefab path and binds the console word "replay" to
 * its command.
 */
#include "game/replay/Registry.h"

#include "engine/services/HostConsole.h"
#include "engine/services/Resources.h"
#include "game/replay/ReplayConsoleCommand.h"
#include "game/replay/UIReplayWatch.h"

void RegisterReplay() {
    engine::Resources::RegisterTemplate(UIReplayWatch::kPrefabPath, &UIReplayWatch::BuildTemplate);
    engine::HostConsole::RegisterCommand("replay", &ReplayConsoleCommand::Run);
}
