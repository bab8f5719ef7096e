#pragma once
#include <string_view>

// The console's "shop" command, for looking at the offers without earning them.
class ShopConsoleCommand {
public:
    // False when the arguments are not the command's.
    static bool Run(std::string_view arguments);
};
