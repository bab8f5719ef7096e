#pragma once
#include <string_view>

// The console's "bonus" command, which opens the reward panel with a reward vector.
class BonusConsoleCommand {
public:
    // False when the arguments are not the command's.
    static bool Run(std::string_view arguments);
};
