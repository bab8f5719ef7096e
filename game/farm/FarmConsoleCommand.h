#pragma once
#include <string_view>

// The console's "farm" command, which fills the farm with every kind of animal.
class FarmConsoleCommand {
public:
    // False when the arguments are not the command's.
    static bool Run(std::string_view arguments);
};
