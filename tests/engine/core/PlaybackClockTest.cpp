#include "engine/core/PlaybackClock.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"

namespace {
using engine::PlaybackClock;
constexpr double kStep = engine::Time::fixedStep;

// Runs `displayFrames` frames of the window, each `wallSeconds` long, and returns the frames run in each.
std::vector<int> RunWindow(PlaybackClock& clock, long long& framesRun, int displayFrames, double wallSeconds) {
    std::vector<int> due;
    for (int i = 0; i < displayFrames; ++i) {
        due.push_back(clock.FramesDue(wallSeconds, framesRun));
        framesRun += due.back();
    }
    return due;
}

TEST(PlaybackClockTest, EachSpeedRunsItsShareOfFixedStepsEvenOnAWobblyWindow) {
    for (const int speed : PlaybackClock::kSpeeds) {
        PlaybackClock clock;
        clock.SetSpeed(speed);
        long long run = 0;
        // A window whose frames measure a hair short or long of a 60th still runs the speed's frames each.
        for (int i = 0; i < 30; ++i) {
            const double wobble = i % 2 ? 1.04 : 0.96;
            const int due = clock.FramesDue(kStep * wobble, run);
            run += due;
            EXPECT_EQ(due, speed) << speed << "x, display frame " << i;
        }
    }
}

TEST(PlaybackClockTest, ASlowWindowKeepsTheWallsPaceButAStallIsNotCaughtUp) {
    PlaybackClock clock;
    long long run = 0;
    // Twenty frames a second still play one second a second.
    RunWindow(clock, run, 20, 0.05);
    EXPECT_EQ(run, 60);
    // A window held still for two seconds owes no more than a tenth of one.
    clock.SetSpeed(4);
    EXPECT_EQ(clock.FramesDue(2.0, run), 24);
}

TEST(PlaybackClockTest, PausedRunsNothingAndOwesNothingAfterwards) {
    PlaybackClock clock;
    long long run = 0;
    clock.TogglePause();
    EXPECT_TRUE(clock.Paused());
    for (const int frames : RunWindow(clock, run, 30, kStep)) EXPECT_EQ(frames, 0);
    clock.TogglePause();
    EXPECT_FALSE(clock.Paused());
    EXPECT_EQ(clock.FramesDue(kStep, run), 1);
}

TEST(PlaybackClockTest, PlayingUntilAFrameStopsExactlyThereAtAnySpeed) {
    PlaybackClock clock;
    clock.SetSpeed(4);
    clock.TogglePause();
    long long run = 10;
    clock.PlayUntil(21);
    EXPECT_FALSE(clock.Paused());
    const std::vector<int> due = RunWindow(clock, run, 5, kStep);
    EXPECT_EQ(due, (std::vector<int>{4, 4, 3, 0, 0}));
    EXPECT_EQ(run, 21);
    EXPECT_TRUE(clock.Paused());
    // A frame already behind the play changes nothing: it stays paused.
    clock.PlayUntil(5);
    EXPECT_EQ(clock.FramesDue(kStep, run), 0);
    EXPECT_TRUE(clock.Paused());
}

TEST(PlaybackClockTest, ChoosingASpeedResumesAndPausingCutsAStepShort) {
    PlaybackClock clock;
    clock.TogglePause();
    clock.SetSpeed(2);
    EXPECT_FALSE(clock.Paused());
    clock.SetSpeed(3);
    EXPECT_EQ(clock.Speed(), 2);
    long long run = 0;
    clock.PlayUntil(100);
    RunWindow(clock, run, 2, kStep);
    clock.TogglePause();
    EXPECT_TRUE(clock.Paused());
    EXPECT_EQ(clock.FramesDue(kStep, run), 0);
}

}  // namespace
