#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "game/replay/Replay.h"

class MatchController;

// Plays a kept play's actions into a running level at their frames, as the player made them: a tap
// is a press of the screen over its cell, a tool is taken up as the tools bar does and aimed with a
// press, an offer is answered as its buttons do. An action waits past its frame for a board that
// takes it, so a play kept at the window's pace replays at any pace. The level must have been
// opened as the replay's header says (seed, stock, gold, pre-level tools); that is the caller's.
//
// Between every two frames of the level, before the next one runs (in the window, after the backend
// has read its events), call ApplyDue until it returns false or a press is made (Pressing): several
// actions may fall due at once (an offer bought, then a tap), and a press belongs to the coming frame.
class ReplayDriver : public engine::Trackable {
public:
    enum class Status {
        // Actions are still to come, or the level is still to decide as the play was.
        Playing,
        // Every action was made and taken, and the level ended as the kept play did.
        Done,
        // The level did not take an action as the kept play's level did: see Divergence.
        Diverged,
    };

    ReplayDriver(Replay replay, MatchController& level);

    const Replay& Kept() const { return replay_; }
    // The level frame (LevelRules::FramesPlayed) the next action, or a chosen tool's aim, is due in;
    // nothing once all are made.
    std::optional<long long> NextFrame() const;
    // The next action to make, for a display to show before it lands; nothing once all are made.
    const ReplayAction* NextAction() const;
    // How many actions have been made so far.
    std::size_t ActionsMade() const { return next_; }
    // The next action is a tool, taken up and waiting for its aim.
    bool Aiming() const { return aiming_; }
    // A press is made for the coming frame (a tap, or a tool's aim), let go before the one after.
    bool Pressing() const { return pressed_; }
    // Makes the next action, or its next step, when it is due before the level's next frame, and
    // lets go of the press made before the last one. True when it made something now: a tap's
    // press, a tool taken up or aimed, a shuffle, an offer answered.
    bool ApplyDue();
    Status CurrentStatus() const { return status_; }
    // Why the play went otherwise than kept: one line naming the action.
    const std::string& Divergence() const { return divergence_; }

private:
    void Press(int row, int column);
    void Diverge(const std::string& why);
    void Taken(const PlayerAction& action);
    std::string Describe(std::size_t index) const;
    bool Decided() const;

    Replay replay_;
    engine::Weak<MatchController> level_;
    std::size_t next_ = 0;
    // The action made last, waiting to be announced by the level as taken.
    std::optional<PlayerAction> awaited_;
    // The tool of the next action is taken up and waits for its aim.
    bool aiming_ = false;
    // A press made before the last frame, to be let go before the next.
    bool pressed_ = false;
    Status status_ = Status::Playing;
    std::string divergence_;
};
