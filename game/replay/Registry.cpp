#include "game/replay/Registry.h"

#include "engine/services/HostConsole.h"
#include "game/replay/ReplayConsoleCommand.h"

void RegisterReplay() { engine::HostConsole::RegisterCommand("replay", &ReplayConsoleCommand::Run); }
