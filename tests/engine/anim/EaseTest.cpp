/*
 * Checks the easing curves through Evaluate, which maps a curve and a progress to an eased value.
 * General rules such as end points, mirroring and symmetry are tested over a table of In, Out and
 * InOut families; fixed values then pin down individual shapes that those rules alone would leave
 * open.
 */
#include "engine/anim/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// In, Out and InOut of one family.
struct Family {
    const char* name;
    Ease in;
    Ease out;
    Ease inOut;
    bool inOutIsHalvedIn;  // InOut(t) = In(2t) / 2 below the middle (Back and Elastic use other constants)
};

const std::vector<Family> families = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
};

// Spread over both halves and clear of 0, 0.5 and 1, which have checks of their own.
const float samples[] = {0.05f, 0.1f, 0.2f, 0.3f, 0.37f, 0.45f, 0.6f, 0.75f, 0.9f};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndIsContinuousThere) {
    std::vector<Ease> all{Ease::Linear};
    for (const auto& f : families) all.insert(all.end(), {f.in, f.out, f.inOut});
    // Linear and ten families of three make 31, so InOutBounce must have the value 30. A curve
    // inserted before it but not added to the table makes this fail.
    ASSERT_EQ(all.size(), std::size_t(Ease::InOutBounce) + 1);
    for (Ease e : all) {
        SCOPED_TRACE(int(e));
        EXPECT_EQ(Evaluate(e, 0.f), 0.f);
        EXPECT_EQ(Evaluate(e, 1.f), 1.f);
        // The tolerance has to allow for the steepest start: OutCirc is already at about 0.014
        // when t is 0.0001.
        EXPECT_NEAR(Evaluate(e, 1e-4f), 0.f, 0.02f);
        EXPECT_NEAR(Evaluate(e, 1.f - 1e-4f), 1.f, 0.02f);
    }
}

TEST(EaseTest, OutMirrorsInAndInOutIsSymmetric) {
    for (const auto& f : families) {
        SCOPED_TRACE(f.name);
        for (float t : samples) {
            // For Quad at 0.2, In(0.8) is 0.64, so Out(0.2) must be 0.36.
            EXPECT_NEAR(Evaluate(f.out, t), 1.f - Evaluate(f.in, 1.f - t), 1e-5f) << t;
            EXPECT_NEAR(Evaluate(f.inOut, 1.f - t), 1.f - Evaluate(f.inOut, t), 1e-5f) << t;
            // For Quad at 0.2, In(0.4) / 2 = 0.16 / 2 = 0.08.
            if (f.inOutIsHalvedIn && t < 0.5f) {
                EXPECT_NEAR(Evaluate(f.inOut, t), Evaluate(f.in, 2.f * t) / 2.f, 1e-5f) << t;
            }
        }
        EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InBack dips below 0 and OutElastic rises above 1, so results must not be clamped to that
    // range.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1.f - std::sqrt(0.5f)},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InCirc, 0.5f, 1.f - std::sqrt(0.75f)},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutQuad, 0.25f, 0.125f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << int(c.ease) << " at " << c.t;
}

TEST(EaseTest, OutBackOvershootsByTenPercent) {
    float peak = 0.f;
    // The curve is flat around its peak, so steps of 0.001 come well within the tolerance.
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, i / 1000.f));
    EXPECT_NEAR(peak, 1.0998f, 5e-4f);
}

TEST(EaseTest, ProgressOutsideTheDurationIsClamped) {
    // Here the progress is clamped, not the result: unclamped, InQuad at 1.5 would give 2.25.
    EXPECT_EQ(Evaluate(Ease::OutBack, -0.5f), 0.f);
    EXPECT_EQ(Evaluate(Ease::InQuad, 1.5f), 1.f);
}

}  // namespace
}  // namespace engine
