/*
 * Hooks the clock command's handler into the host console by name.
 */
#include "game/data/Registry.h"

#include "engine/services/HostConsole.h"
#include "game/data/ClockConsoleCommand.h"

void RegisterData() { engine::HostConsole::RegisterCommand("clock", &ClockConsoleCommand::Run); }
