#pragma once
#include "app/CommandLine.h"

// Sets up the services, opens the first scene and runs frames until the window closes or the asked
// number of frames has run. Returns the process exit code.
int RunGame(const CommandLine& commandLine);
