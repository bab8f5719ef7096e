/*
 * Checks a seeded random generator: int ranges leave out their upper bound, float ranges may reach
 * it, and a seed fixes the whole sequence. The generator is state shared by all callers, so tests
 * that judge the numbers drawn seed it first, which makes their outcome repeatable.
 */
#include "engine/services/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

// The widest int range below has 37 values, so each is expected about 540 times and a missing one
// points to a range error, not to chance.
constexpr int draws = 20000;

struct IntRange {
    int min;
    int max;
};

class RandomIntRangeTest : public testing::TestWithParam<IntRange> {};

TEST_P(RandomIntRangeTest, StaysHalfOpenAndReachesEveryValue) {
    const auto [min, max] = GetParam();
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < draws; ++i) {
        const int value = Random::Range(min, max);
        ASSERT_GE(value, min);
        ASSERT_LT(value, max);
        seen.insert(value);
    }
    // With both bounds asserted above, a full count means that no value was left out: -3 to 4 must
    // give the 7 values -3 to 3.
    EXPECT_EQ(static_cast<int>(seen.size()), max - min);
}

INSTANTIATE_TEST_SUITE_P(RandomTest, RandomIntRangeTest,
                         testing::Values(IntRange{0, 2}, IntRange{0, 6}, IntRange{-3, 4}, IntRange{1, 2},
                                         IntRange{100, 137}),
                         [](const testing::TestParamInfo<IntRange>& param) {
                             // A test name may not hold a minus sign, so it is spelled out: {-3,
                             // 4} becomes FromMinus3ToPlain digits, that is FromMinus3To4.
                             const auto number = [](int n) {
                                 return (n < 0 ? "Minus" : "") + std::to_string(std::abs(n));
                             };
                             return "From" + number(param.param.min) + "To" + number(param.param.max);
                         });

TEST(RandomTest, EmptyOrReversedIntRangeAnswersMin) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, FullIntRangeDoesNotOverflow) {
    Random::Seed(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 2^32 - 1, which doesn't fit an int, so computing max - min in
        // int would overflow.
        const int value = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, IntDrawsAreEvenlySpread) {
    Random::Seed(11);
    std::vector<int> counts(6);
    for (int i = 0; i < 60000; ++i) ++counts[Random::Range(0, 6)];
    // Each face is expected 10000 times with a standard deviation of about 91, so 600 allows more
    // than six of them.
    for (int count : counts) EXPECT_NEAR(count, 10000, 600);
}

TEST(RandomTest, FloatRangeIsClosedAndSpread) {
    Random::Seed(5);
    // Both start at the opposite end of the range, so the draws have to pull them apart.
    float low = 2.f, high = -1.f;
    for (int i = 0; i < draws; ++i) {
        const float value = Random::Range(-1.f, 2.f);
        ASSERT_GE(value, -1.f);
        ASSERT_LE(value, 2.f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // A slice 0.01 wide out of 3 should receive about 67 of the 20000 draws, so both ends are sure
    // to be approached.
    EXPECT_LT(low, -0.99f);
    EXPECT_GT(high, 1.99f);
}

TEST(RandomTest, DegenerateFloatRangeAnswersMin) {
    EXPECT_EQ(Random::Range(0.25f, 0.25f), 0.25f);
    EXPECT_EQ(Random::Range(3.f, 1.f), 3.f);
}

TEST(RandomTest, SameSeedGivesSameSequence) {
    auto sequence = [](uint32_t seed) {
        Random::Seed(seed);
        std::vector<float> values;
        for (int i = 0; i < 100; ++i) {
            // Int and float draws alternate, so the comparison also covers how the two kinds
            // advance the shared generator.
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::Range(0.f, 1.f));
        }
        return values;
    };
    EXPECT_EQ(sequence(42), sequence(42));
    EXPECT_NE(sequence(42), sequence(43));
}

TEST(RandomTest, SeededSequenceIsFixedAcrossPlatforms) {
    // Worked out independently of this code from the Mersenne Twister definition; a change here
    // means a saved seed (a bot run, a scripted play) no longer replays the same game.
    Random::Seed(2024);
    std::vector<int> values;
    for (int i = 0; i < 8; ++i) values.push_back(Random::Range(0, 100));
    EXPECT_EQ(values, (std::vector<int>{12, 50, 84, 60, 23, 80, 50, 71}));
}

}  // namespace
}  // namespace engine
