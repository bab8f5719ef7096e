#pragma once
#include <optional>
#include <string>
#include <string_view>

// --after SECONDS of sim and replay: 0 to kMaxAfterSeconds of simulated time; nothing, with `error`
// saying why, for anything else.
constexpr int kMaxAfterSeconds = 600;
std::optional<double> ParseAfterSeconds(std::string_view text, std::string& error);
