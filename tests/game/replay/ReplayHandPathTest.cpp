/*
 * Samples the pose of a replay's hand (place, press and whether it is shown) along a path built
 * from taps, each with a frame and a place. At takes the frame and also how many taps have landed.
 * OnTime works that count out from the tap frames, while the test for a late tap passes it by
 * hand. Expected frames are mostly written with the path's own constants, so changing a duration
 * there moves the checks along with it.
 */
#include "game/replay/ReplayHandPath.h"

#include <gtest/gtest.h>

namespace {
constexpr glm::vec3 kA{-1.f, 2.f, 0.f};
constexpr glm::vec3 kB{1.5f, -0.5f, 0.f};
// The hand is first shown this many frames before the first tap: for a tap at 200 it is hidden at
// 200 - kApproach - 1 and shown at 200 - kApproach.
constexpr int kApproach = ReplayHandPath::kGlideFrames + ReplayHandPath::kPressFrames;

// The pose with every tap due before `frame` landed on time.
ReplayHandPath::Pose OnTime(const ReplayHandPath& path, long long frame) {
    // A tap due exactly at `frame` is not counted yet, so at frame 200 the tap of frame 200 is
    // still the one being pressed. Stopping at the first later tap relies on Taps() being in frame
    // order.
    std::size_t landed = 0;
    while (landed < path.Taps().size() && path.Taps()[landed].frame < frame) ++landed;
    return path.At(frame, landed);
}

TEST(ReplayHandPathTest, TheHandIsDownOnTheCellAtTheFrameEachTapLands) {
    const ReplayHandPath path({{200, kA}, {400, kB}});
    for (const long long frame : {200LL, 400LL}) {
        const ReplayHandPath::Pose pose = OnTime(path, frame);
        EXPECT_TRUE(pose.shown);
        EXPECT_EQ(pose.place, frame == 200 ? kA : kB);
        EXPECT_FLOAT_EQ(pose.press, 1.f);
    }
}

TEST(ReplayHandPathTest, TheHandComesInBeforeTheFirstTapAndLeavesAfterTheLast) {
    const ReplayHandPath path({{200, kA}});
    EXPECT_FALSE(OnTime(path, 200 - kApproach - 1).shown);
    EXPECT_TRUE(OnTime(path, 200 - kApproach).shown);
    EXPECT_NE(OnTime(path, 200 - kApproach).place, kA);
    // Up again soon after the tap, and gone a little later.
    EXPECT_FLOAT_EQ(OnTime(path, 200 + ReplayHandPath::kReleaseFrames).press, 0.f);
    EXPECT_TRUE(OnTime(path, 200 + ReplayHandPath::kLingerFrames).shown);
    EXPECT_FALSE(OnTime(path, 200 + ReplayHandPath::kLingerFrames + 1).shown);
    EXPECT_FALSE(OnTime(ReplayHandPath({}), 0).shown);
}

TEST(ReplayHandPathTest, BetweenTapsTheHandRestsThenGlidesWithoutPressing) {
    const ReplayHandPath path({{100, kA}, {400, kB}});
    EXPECT_EQ(OnTime(path, 250).place, kA);
    EXPECT_FLOAT_EQ(OnTime(path, 250).press, 0.f);
    const long long glideStart = 400 - kApproach;
    const ReplayHandPath::Pose midway = OnTime(path, glideStart + ReplayHandPath::kGlideFrames / 2);
    EXPECT_FLOAT_EQ(midway.press, 0.f);
    EXPECT_GT(midway.place.x, kA.x);
    EXPECT_LT(midway.place.x, kB.x);
    EXPECT_EQ(OnTime(path, 400 - ReplayHandPath::kPressFrames).place, kB);
}

TEST(ReplayHandPathTest, TapsCloserThanAnApproachStillLandPressedOnTheirCells) {
    // The taps are given out of order, so these checks also need the path to sort them by frame:
    // 100, 110, 300.
    const ReplayHandPath path({{300, kB}, {100, kA}, {110, kB}});
    EXPECT_EQ(OnTime(path, 100).place, kA);
    EXPECT_FLOAT_EQ(OnTime(path, 100).press, 1.f);
    // The second approach waits for the first tap to let go.
    EXPECT_EQ(OnTime(path, 100 + ReplayHandPath::kReleaseFrames - 1).place, kA);
    EXPECT_EQ(OnTime(path, 110).place, kB);
    EXPECT_FLOAT_EQ(OnTime(path, 110).press, 1.f);
    EXPECT_EQ(OnTime(path, 300).place, kB);
}

TEST(ReplayHandPathTest, ATapTheBoardIsLateToTakeKeepsTheHandDownOnItUntilItLands) {
    const ReplayHandPath path({{100, kA}, {200, kB}});
    // The first tap is still waiting twenty frames after its frame: pressed on its cell, not gliding on.
    for (const long long frame : {101LL, 120LL, 200LL - kApproach + 5}) {
        // A landed count of 0 says the tap of frame 100 is still awaited, however late it is. The
        // last frame tried lies five frames into the second tap's usual approach, which must not
        // begin yet.
        const ReplayHandPath::Pose waiting = path.At(frame, 0);
        EXPECT_EQ(waiting.place, kA) << frame;
        EXPECT_FLOAT_EQ(waiting.press, 1.f) << frame;
    }
    // Same frame as one of those above, but with the first tap landed: the count, not the frame
    // alone, lets the hand go up.
    EXPECT_FLOAT_EQ(path.At(120, 1).press, 0.f);
}

TEST(ReplayHandPathTest, StepsStopWhereEachActionsApproachBeginsNotBetweenAToolAndItsAim) {
    // The entry marked false is an aim and starts no action, so the search from 300 - kApproach
    // skips 340 and answers for 600. The search is strictly after its argument: asked at 100 -
    // kApproach, it gives the next approach, not the same one.
    const ReplayHandPath path({{100, kA}, {300, kB}, {340, kA, false}, {600, kB}});
    EXPECT_EQ(path.NextApproachAfter(0), 100 - kApproach);
    EXPECT_EQ(path.NextApproachAfter(100 - kApproach), 300 - kApproach);
    // The tool's aim belongs to the action of its button.
    EXPECT_EQ(path.NextApproachAfter(300 - kApproach), 600 - kApproach);
    EXPECT_EQ(path.NextApproachAfter(600 - kApproach), std::nullopt);
}

}  // namespace
