#pragma once
#include <chrono>
#include <functional>

// Holds frames of a fixed length to the wall clock, so a headless run sees downloads and timers as a
// player would. A frame that ran late starts the count afresh rather than rush the next ones.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(std::chrono::duration<double> frame, std::function<Clock::time_point()> now = Clock::now,
                        std::function<void(Clock::time_point)> sleepUntil = DefaultSleep);

    // Called once a frame has been run: waits for the frame's end on the wall clock.
    void EndFrame();

private:
    static void DefaultSleep(Clock::time_point until);

    Clock::duration frame_;
    std::function<Clock::time_point()> now_;
    std::function<void(Clock::time_point)> sleepUntil_;
    Clock::time_point next_;
};
