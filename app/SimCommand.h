#pragma once
#include <string>
#include <vector>

// `meadowpop sim`: plays a level file headless with scripted taps and prints one JSON line per
// state. `args` follow the word sim. Returns the process exit code.
int RunSim(const std::vector<std::string>& args);
std::string SimUsage();
