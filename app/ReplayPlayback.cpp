/*
 * Before a frame, tells the state still owed, then lets the driver apply actions until none is due
 * or a press is under way. `owed_` joins the two halves: an action that ends a tap sets it, and
 * Settle clears it.
 */
#include "app/ReplayPlayback.h"

#include "app/SimSession.h"

ReplayPlayback::ReplayPlayback(SimSession& session, Replay replay, std::function<void(int)> settled)
    : session_(session), driver_(std::move(replay), session.Controller()), settled_(std::move(settled)) {}

bool ReplayPlayback::IsTap(const PlayerAction& action) {
    return action.kind == PlayerAction::Kind::Tap || action.kind == PlayerAction::Kind::Tool ||
           action.kind == PlayerAction::Kind::Shuffle;
}

bool ReplayPlayback::Settle() {
    if (!owed_ || driver_.Pressing() || !session_.AwaitsPlayer()) return false;
    settled_(++told_);
    owed_ = false;
    return true;
}

bool ReplayPlayback::BeforeFrame() {
    progressed_ = Settle();
    for (;;) {
        // Read before ApplyDue, which can change both answers. A tool's first press only aims, so
        // a state is owed only for the press made while aiming.
        const ReplayAction* next = driver_.NextAction();
        const bool endsTap =
            next && IsTap(next->action) && (next->action.kind != PlayerAction::Kind::Tool || driver_.Aiming());
        if (!driver_.ApplyDue()) break;
        owed_ = owed_ || endsTap;
        progressed_ = true;
        if (driver_.Pressing()) break;
        // An offer answered may give the board back at once, and the next tap may follow.
        Settle();
    }
    const ReplayDriver::Status status = driver_.CurrentStatus();
    // A finished driver with a state still owed keeps the play open, or the last tap would go
    // untold.
    return !(status == ReplayDriver::Status::Diverged || (status == ReplayDriver::Status::Done && !owed_));
}
