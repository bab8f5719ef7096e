/*
 * Holds each frame to a deadline that is set at construction and moved on by every EndFrame.
 */
#include "app/FramePacer.h"

#include <thread>

FramePacer::FramePacer(std::chrono::duration<double> frame, std::function<Clock::time_point()> now,
                       std::function<void(Clock::time_point)> sleepUntil)
    : frame_(std::chrono::duration_cast<Clock::duration>(frame)),
      now_(std::move(now)),
      sleepUntil_(std::move(sleepUntil)),
      next_(now_() + frame_) {}

void FramePacer::EndFrame() {
    const Clock::time_point now = now_();
    if (now < next_) {
        sleepUntil_(next_);
        // Counted from the old deadline, not from the time of waking, so oversleeping does not add
        // up.
        next_ += frame_;
    } else {
        next_ = now + frame_;
    }
}

void FramePacer::DefaultSleep(Clock::time_point until) { std::this_thread::sleep_until(until); }
