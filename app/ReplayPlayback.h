#pragma once
#include <functional>

#include "game/replay/Replay.h"
#include "game/replay/ReplayDriver.h"

class SimSession;

// A kept play made again in an open session through its driver, frame by frame, telling each state
// sim would tell: once after every tap, tool or shuffle, when the board waits for the player again.
// Headless and in the window alike, so a play watched at any pace tells the same lines.
class ReplayPlayback {
public:
    // `settled(tapIndex)` is told each state, counted from 1 (the opening, 0, is the caller's).
    ReplayPlayback(SimSession& session, Replay replay, std::function<void(int tapIndex)> settled);

    // Makes what falls due before the session's next frame and tells a state settled since. False
    // once the play is over: every action made and the last state told, or the play went otherwise.
    bool BeforeFrame();
    // Whether the last BeforeFrame made an action or told a state.
    bool Progressed() const { return progressed_; }
    const ReplayDriver& Driver() const { return driver_; }

    // The actions sim counts as taps, which each tell a state.
    static bool IsTap(const PlayerAction& action);

private:
    bool Settle();

    SimSession& session_;
    ReplayDriver driver_;
    std::function<void(int)> settled_;
    int told_ = 0;
    // A tap was made and its state is owed once the board waits for the player again, as sim tells
    // it: looked for between frames, from the frame after the press.
    bool owed_ = false;
    bool progressed_ = false;
};
