#pragma once
#include <string>
#include <vector>

// `meadowpop replay FILE`: plays a kept play again. Headless it prints the JSON lines sim printed for
// that play. `args` follow the word replay. Returns the process exit code.
int RunReplay(const std::vector<std::string>& args);
std::string ReplayUsage();
