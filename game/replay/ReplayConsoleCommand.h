#pragma once
#include <string_view>

// The console's "replay last" command: the player's last kept play, watched again in the window.
class ReplayConsoleCommand {
public:
    // False when the arguments are not the command's.
    static bool Run(std::string_view arguments);
};
