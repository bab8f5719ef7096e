#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/replay/Replay.h"

class MatchController;

// Keeps the play of its level as a replay, each action as the level takes it. When the level is
// decided the play is put on the shelf of kept plays, in a game that keeps them.
class PlayRecorder : public engine::Component {
public:
    // Starts keeping the play of `level`, built and not yet opened, whose dice were seeded with
    // `seed` as it was built; the header takes what the player brings into the level now.
    static PlayRecorder& Attach(MatchController& level, std::uint32_t seed);

    // The play so far.
    const Replay& Play() const { return replay_; }

    // From now on decided plays are kept in `folder` (ReplayShelf); empty: nowhere.
    static void KeepPlaysIn(std::string folder) { shelf_ = std::move(folder); }
    static bool KeepsPlays() { return !shelf_.empty(); }
    // The folder decided plays are kept in; empty: none.
    static const std::string& Shelf() { return shelf_; }

private:
    void Begin(MatchController& level, std::uint32_t seed);

    Replay replay_;
    // The frame a tool was taken up in, until it is aimed.
    long long toolChosenFrame_ = 0;
    static inline std::string shelf_;
};
