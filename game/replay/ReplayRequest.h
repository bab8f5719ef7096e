#pragma once
#include <optional>
#include <string>
#include <utility>

// A kept play someone in the game asked to watch (the console's "replay last"). The frame loop owns
// the window and the player's store, so it takes the request between two frames and plays it.
class ReplayRequest {
public:
    static void Ask(std::string file) { asked_ = std::move(file); }
    // The replay file asked for since the last call, once.
    static std::optional<std::string> Take() { return std::exchange(asked_, std::nullopt); }

private:
    static inline std::optional<std::string> asked_;
};
