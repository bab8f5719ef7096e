#pragma once
#include <array>
#include <optional>

namespace engine {

// How a watched play follows the wall clock: paused, or at 1, 2 or 4 times a player's pace. It only
// says how many frames to run; every frame is still the fixed step, so a play watched at any speed
// decides exactly what it decided when it was played.
class PlaybackClock {
public:
    static constexpr std::array<int, 3> kSpeeds{1, 2, 4};

    int Speed() const { return speed_; }
    // A speed that is not one of kSpeeds is ignored. Choosing one also resumes.
    void SetSpeed(int speed);
    bool Paused() const { return paused_ && !stepTo_; }
    void TogglePause();
    // Plays on at the speed chosen until frame `frame` has run, then pauses; a frame already run
    // changes nothing.
    void PlayUntil(long long frame);

    // The frames to run now that `wallSeconds` have passed since the last call, the play having run
    // `framesRun` frames. Time that passes while paused is not owed afterwards.
    int FramesDue(double wallSeconds, long long framesRun);

private:
    int speed_ = 1;
    bool paused_ = false;
    std::optional<long long> stepTo_;
    // Wall time not yet run, in fixed steps at 1x.
    double owed_ = 0.0;
};

}  // namespace engine
