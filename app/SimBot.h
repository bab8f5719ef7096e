#pragma once
#include <optional>

#include <glm/vec2.hpp>

#include "app/SimSession.h"

class MatchController;

// The simple player the level tools and benchmarks use: fires a bomb when one can be touched
// (one beside another bomb first), else taps the group worth most: its size, and more for each
// obstacle a match there would hit.
class SimBot {
public:
    struct Result {
        SimSession::State state = SimSession::State::Playing;
        int score = 0;
        int stars = 0;
        int taps = 0;
        double simulatedSeconds = 0.0;
    };

    // The (row, column) to tap next; nothing when no touchable piece makes a move.
    static std::optional<glm::ivec2> ChooseTap(const MatchController& controller);
    // Plays the level to its end; nothing, with `error` saying why, when it cannot be played.
    static std::optional<Result> Play(const SimSession::Options& options, std::string& error);
};
