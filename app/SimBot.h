#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/SimSession.h"

class MatchController;

// The players the level tools and benchmarks use. The careful one is a beginner who reads the board
// but not ahead: fires two bombs that touch together, keeps a lone bomb for such a pair unless its
// blast does clearly more now, and otherwise taps the group worth most: its size, more for each
// obstacle a match there would hit, and more again for what the goals still ask for. The plain one
// is a player who does not read the goals: fires any bomb at once, else taps the largest group.
class SimBot {
public:
    enum class Player { Careful, Plain };

    struct Result {
        SimSession::State state = SimSession::State::Playing;
        int score = 0;
        int stars = 0;
        int taps = 0;
        // Moves the level had beyond the taps that met its goals (0 unless won).
        int movesLeft = 0;
        // Per goal of the level, what was still to clear at the end.
        std::vector<int> goalsLeft;
        double simulatedSeconds = 0.0;
        // The play, to be watched again.
        Replay recording;
    };

    // The (row, column) to tap next; nothing when no touchable piece makes a move.
    static std::optional<glm::ivec2> ChooseTap(const MatchController& controller, Player player = Player::Careful);
    // Plays the level to its end; nothing, with `error` saying why, when it cannot be played.
    static std::optional<Result> Play(const SimSession::Options& options, std::string& error,
                                      Player player = Player::Careful);
    // Taps an open session's level until it is decided, calling `afterTap` with the number of taps
    // made after each; false, with `error` saying why, when the bot finds no move or the board never
    // settles.
    static bool PlayOut(SimSession& session, int& taps, const std::function<void(int)>& afterTap, std::string& error,
                        Player player = Player::Careful);
};
