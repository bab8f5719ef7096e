#include "engine/core/PlaybackClock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {
// A stall of the window (dragged, covered) is not caught up in a burst of frames afterwards.
constexpr double kMostOwedSeconds = 0.1;
// The window's frames measure a hair under or over a fixed step; without this slack the frames run
// would stutter between none and two (at 4x, between none and eight).
constexpr double kFrameSlack = 0.1;
}  // namespace

void PlaybackClock::SetSpeed(int speed) {
    if (std::find(kSpeeds.begin(), kSpeeds.end(), speed) == kSpeeds.end()) return;
    speed_ = speed;
    paused_ = false;
    stepTo_.reset();
}

void PlaybackClock::TogglePause() {
    paused_ = !Paused();
    stepTo_.reset();
    owed_ = 0.0;
}

void PlaybackClock::PlayUntil(long long frame) {
    paused_ = true;
    stepTo_ = frame;
}

int PlaybackClock::FramesDue(double wallSeconds, long long framesRun) {
    if (stepTo_ && framesRun >= *stepTo_) stepTo_.reset();
    if (Paused()) {
        owed_ = 0.0;
        return 0;
    }
    owed_ += std::min(wallSeconds, kMostOwedSeconds) * Time::fixedStepsPerSecond;
    const long long steps = static_cast<long long>(std::floor(owed_ + kFrameSlack));
    owed_ -= static_cast<double>(steps);
    long long due = steps * speed_;
    if (stepTo_) due = std::min(due, *stepTo_ - framesRun);
    return static_cast<int>(due);
}

}  // namespace engine
