/*
 * Feeds small band files to LevelBands::Parse, which returns either the bands or a message as
 * text. The good files check which line wins for a level and that the plain player's lines are
 * kept apart; the table of bad files checks that the message points at the fault.
 */
#include "LevelBands.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelBandsTest, TheLastLineNamingALevelSetsItsBand) {
    const auto parsed = LevelBands::Parse(
        "# normal, then the sawtooth\n"
        "1-400 40 90\n"
        "10-400/10 15 40   # hard\n"
        "11-400/10 55 95\n"
        "1-20 90 100\n");
    // The message after << is evaluated only when the assertion fails, which is when the variant
    // does hold the text.
    ASSERT_TRUE(std::holds_alternative<LevelBands>(parsed)) << std::get<std::string>(parsed);
    const LevelBands& bands = std::get<LevelBands>(parsed);
    // Each row packs {level, min} and {max, unused}. Level 30 is on the 10-400/10 line (10, 20,
    // 30...) and gets 15-40; level 20 is too, but the later 1-20 line gives it 90-100.
    const std::pair<int, int> cases[][2] = {
        {{7, 90}, {100, 0}}, {{20, 90}, {100, 0}}, {{21, 55}, {95, 0}},  {{30, 15}, {40, 0}},
        {{35, 40}, {90, 0}}, {{400, 15}, {40, 0}}, {{391, 55}, {95, 0}},
    };
    for (const auto& c : cases) {
        const int level = c[0].first;
        const std::optional<LevelBand> band = bands.For(level);
        ASSERT_TRUE(band) << level;
        EXPECT_EQ(band->min, c[0].second) << level;
        EXPECT_EQ(band->max, c[1].first) << level;
    }
    EXPECT_FALSE(bands.For(401));
    // The middle of 15 and 40 is 27.5, taken down to a whole number.
    EXPECT_EQ(bands.For(30)->Target(), 27);
}

// The plain player's lines and the careful player's are read apart: neither overrides the other.
TEST(LevelBandsTest, ThePlainPlayerHasBandsOfItsOwn) {
    const auto parsed = LevelBands::Parse("1-400 40 90\nplain 1-30 50 100\n21-40 30 80\n");
    ASSERT_TRUE(std::holds_alternative<LevelBands>(parsed)) << std::get<std::string>(parsed);
    const LevelBands& bands = std::get<LevelBands>(parsed);
    EXPECT_EQ(bands.For(25)->min, 30);
    EXPECT_EQ(bands.For(25, true)->min, 50);
    EXPECT_EQ(bands.For(10, true)->line, 2);
    // Level 31 has a careful band, 21-40, but that does not stand in for a missing plain one.
    EXPECT_FALSE(bands.For(31, true));
}

// `fault` is only a piece of the expected message, so the rest of the wording may change freely.
struct BandFault {
    const char* name;
    const char* text;
    const char* fault;
};

class LevelBandsFaultTest : public ::testing::TestWithParam<BandFault> {};

TEST_P(LevelBandsFaultTest, NamesTheLine) {
    const auto parsed = LevelBands::Parse(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_NE(std::get<std::string>(parsed).find(GetParam().fault), std::string::npos) << std::get<std::string>(parsed);
}

// BackwardSpan opens with a blank line to show that blank lines are counted in the line number.
INSTANTIATE_TEST_SUITE_P(Files, LevelBandsFaultTest,
                         ::testing::Values(BandFault{"Empty", "# nothing\n", "names no band"},
                                           BandFault{"MissingMax", "1-20 90\n", "line 1: needs"},
                                           BandFault{"BackwardSpan", "\n20-1 40 90\n", "line 2: '20-1'"},
                                           BandFault{"ZeroStep", "1-400/0 40 90\n", "'1-400/0'"},
                                           BandFault{"MinAboveMax", "1-20 90 40\n", "is not a band"},
                                           BandFault{"OverAHundred", "1-20 90 120\n", "is not a band"},
                                           BandFault{"TrailingWord", "1-20 40 90 hard\n", "needs"},
                                           BandFault{"PlainAlone", "plain\n", "line 1: needs [plain]"},
                                           BandFault{"PlainWithoutMax", "plain 1-30 50\n", "needs"}),
                         [](const ::testing::TestParamInfo<BandFault>& param) {
                             // GoogleTest takes only letters, digits and underscores here, and
                             // each name must be unique in the suite.
                             return std::string(param.param.name);
                         });

}  // namespace
