/*
 * Checks the points that MyTool::GetLerpCurve lays between two ends: how many there are, that the
 * ends are exact, which side the arc bulges to, and how radius and angle run along it. The
 * parameterised cases share one flat chord and bring their expected centre and middle point. The
 * plain tests cover other point counts and ends that differ in depth.
 */
#include "game/fx/MyTool.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One arc over the chord from (0, 0) to (2, 0). The middle follows from the centre: with the
// centre at (1, -1) the radius is sqrt 2, so the top lies at y = sqrt 2 - 1 = 0.414. With no bend
// the centre drops to -2 and the top to sqrt 5 - 2 = 0.236, a flatter arc.
struct Arc {
    const char* name;
    float bend;
    bool isDeasil;
    glm::vec3 centre;
    glm::vec3 middle;
};

class MyToolArcTest : public testing::TestWithParam<Arc> {};

TEST_P(MyToolArcTest, BulgesToItsSideAndStaysOnTheCircleAtEvenAngles) {
    const Arc arc = GetParam();
    const glm::vec3 start{0.f, 0.f, 0.f}, end{2.f, 0.f, 0.f};
    const auto three = MyTool::GetLerpCurve(start, end, arc.bend, 3, arc.isDeasil);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0], start);
    EXPECT_NEAR(three[1].x, arc.middle.x, 1e-5f);
    EXPECT_NEAR(three[1].y, arc.middle.y, 1e-5f);
    EXPECT_EQ(three[1].z, 0.f);
    EXPECT_EQ(three[2], end);

    // Ten points: every one at the radius, and the angle about the centre advancing evenly.
    const auto ten = MyTool::GetLerpCurve(start, end, arc.bend, 10, arc.isDeasil);
    ASSERT_EQ(ten.size(), 10u);
    const float radius = glm::distance(start, arc.centre);
    const auto angleOf = [&](glm::vec3 p) { return std::atan2(p.y - arc.centre.y, p.x - arc.centre.x); };
    // Ten points leave nine gaps. For the clockwise half bend the angle runs from 135 to 45
    // degrees, a step of -10. The counter-clockwise one runs from -135 to -45, a step of +10.
    // Neither crosses 180 degrees, where atan2 would jump.
    const float step = (angleOf(end) - angleOf(start)) / 9.f;
    EXPECT_EQ(step < 0.f, arc.isDeasil) << "clockwise turns the angle down";
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(glm::distance(ten[i], arc.centre), radius, 1e-5f) << i;
        EXPECT_NEAR(angleOf(ten[i]), angleOf(start) + step * float(i), 1e-5f) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    MyToolArcs, MyToolArcTest,
    testing::Values(Arc{"HalfBendClockwise", 0.5f, true, {1.f, -1.f, 0.f}, {1.f, std::sqrt(2.f) - 1.f, 0.f}},
                    Arc{"HalfBendCounterClockwise", 0.5f, false, {1.f, 1.f, 0.f}, {1.f, 1.f - std::sqrt(2.f), 0.f}},
                    Arc{"FlatClockwise", 0.f, true, {1.f, -2.f, 0.f}, {1.f, std::sqrt(5.f) - 2.f, 0.f}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(MyToolTest, EndsAreExactlyTheGivenPoints) {
    const glm::vec3 start{0.1f, 0.7f, 0.3f}, end{-3.3f, 5.9f, 0.3f};
    for (bool isDeasil : {true, false}) {
        // The count includes both ends, so 2 leaves nothing but the ends themselves. They are
        // compared exactly, without a tolerance for rounding.
        for (int smooth : {2, 10, 17}) {
            const auto points = MyTool::GetLerpCurve(start, end, 0.3f, smooth, isDeasil);
            ASSERT_EQ(int(points.size()), smooth);
            EXPECT_EQ(points.front(), start);
            EXPECT_EQ(points.back(), end);
        }
    }
}

TEST(MyToolTest, RadiusChangesLinearlyWhenTheEndsDifferInDepth) {
    // The side vector keeps the chord's depth, so the centre sits at (1, -1, 2): |a| = sqrt 6, |b| = sqrt 2.
    const glm::vec3 centre{1.f, -1.f, 2.f};
    const auto points = MyTool::GetLerpCurve({0.f, 0.f, 0.f}, {2.f, 0.f, 2.f}, 0.5f, 5, true);
    // Five points leave four gaps, so the expected radius goes from 2.449 at the start through
    // 1.932 at the third point to 1.414 at the end.
    const float radiusA = std::sqrt(6.f), radiusB = std::sqrt(2.f);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(glm::distance(points[i], centre), radiusA + (radiusB - radiusA) * float(i) / 4.f, 1e-5f) << i;
}

}  // namespace
