#pragma once
#include <string_view>

// The console's "clock" command, which moves the game's clock.
class ClockConsoleCommand {
public:
    // False when the arguments are not the command's.
    static bool Run(std::string_view arguments);
};
