#pragma once
#include <string_view>

// The console's "pass" command, which stores levels as won.
class MapConsoleCommand {
public:
    // False when the arguments are not the command's.
    static bool Run(std::string_view arguments);
};
