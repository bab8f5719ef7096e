#include "app/FramePacer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {
using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

// A wall clock the test moves: frames take `work` each, and sleeping moves the clock to its end.
struct FakeWall {
    Clock::time_point now{};
    std::vector<Clock::duration> sleptTo;
    FramePacer Pacer() {
        return FramePacer(
            10ms, [this] { return now; },
            [this](Clock::time_point until) {
                sleptTo.push_back(until - Clock::time_point{});
                now = until;
            });
    }
};

TEST(FramePacerTest, FramesEndOnTheWallClocksTicksAndALateOneStartsAfresh) {
    FakeWall wall;
    FramePacer pacer = wall.Pacer();
    wall.now += 3ms;
    pacer.EndFrame();
    wall.now += 4ms;
    pacer.EndFrame();
    // A stall of 35 ms: no sleep, and the next frames are not rushed to catch up.
    wall.now += 35ms;
    pacer.EndFrame();
    wall.now += 2ms;
    pacer.EndFrame();
    EXPECT_THAT(wall.sleptTo, testing::ElementsAre(10ms, 20ms, 65ms));
}

}  // namespace
