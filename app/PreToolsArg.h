#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

// The pre-level tools named on a command line ("5,7"), each of 5 to 7 at most once, as their
// slots 0 to 2; nothing when the text names anything else, with `error` saying so for --pre-tools.
std::optional<std::array<bool, 3>> ParsePreTools(std::string_view text, std::string& error);
