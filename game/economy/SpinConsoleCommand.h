#pragma once
#include <string_view>

// The console's "spin" command, which opens the lucky spin.
class SpinConsoleCommand {
public:
    // False when the arguments are not the command's.
    static bool Run(std::string_view arguments);
};
