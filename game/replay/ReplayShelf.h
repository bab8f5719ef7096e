#pragma once
#include <optional>
#include <string>

struct Replay;

// The folder of the player's last plays, one replay file each, numbered in the order they were
// kept ("000042-level007.replay"): the newest is the one with the highest number.
class ReplayShelf {
public:
    static constexpr int kept = 50;

    // Writes `replay` whole into `folder` (made when missing) as the newest play, then drops the
    // oldest beyond `kept`. False, with `fault` saying why, when it could not be written.
    static bool Keep(const std::string& folder, const Replay& replay, std::string* fault = nullptr);
    // The file of the newest play in `folder`; nothing when it holds none.
    static std::optional<std::string> Newest(const std::string& folder);
};
