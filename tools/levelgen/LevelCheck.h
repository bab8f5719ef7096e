#pragma once
#include <optional>
#include <string>
#include <string_view>

// Whether the game can play a level document: the game's own reader accepts it, every kind it
// names has a template in this build, its new pieces never run dry, and each goal names a kind the
// level can deliver. Nothing when it can; otherwise the first fault, in one line.
std::optional<std::string> CheckLevelDocument(std::string_view text);
