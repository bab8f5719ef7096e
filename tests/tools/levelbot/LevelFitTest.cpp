#include "LevelFit.h"

#include <gtest/gtest.h>

namespace {

// A tally of plays that took these moves each to win; the rest of `plays` were lost.
LevelTally Plays(std::initializer_list<std::pair<int, int>> takenTimes, int plays = 100) {
    LevelTally tally;
    int won = 0;
    for (const auto& [taken, times] : takenTimes)
        for (int i = 0; i < times; ++i, ++won) tally.Add({PlayOutcome::End::Won, 1, 1000, taken, 0, {0}});
    for (; won < plays; ++won) tally.Add({PlayOutcome::End::OutOfMoves, 0, 100, 100, 0, {1}});
    return tally;
}

LevelBand Band(int min, int max) { return {1, 400, 1, min, max, 1, false}; }

// Plays spread evenly over 20 to 29 moves: 25 moves win 60 % and 26 win 70 %, as near 65 % either;
// the fewer moves are taken.
TEST(LevelFitTest, PutsASteadyLevelInTheMiddleOfItsBand) {
    const std::optional<FitMoves> fit = FitToBand(
        Plays({{20, 10}, {21, 10}, {22, 10}, {23, 10}, {24, 10}, {25, 10}, {26, 10}, {27, 10}, {28, 10}, {29, 10}}),
        Band(50, 80));
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->moves, 25);
    EXPECT_EQ(fit->won, 60);
    EXPECT_EQ(fit->thirdLeft, 0);
    EXPECT_EQ(fit->lostWithTwice, 0);
}

// Half the plays win in 10 moves: from 15 moves on they would keep a third, so the fit stays under.
TEST(LevelFitTest, KeepsClearOfMovesThatLeaveAThirdInMostPlays) {
    const std::optional<FitMoves> fit = FitToBand(Plays({{10, 50}, {18, 20}, {20, 30}}), Band(40, 80));
    ASSERT_TRUE(fit);
    EXPECT_LT(fit->moves, 15);
    EXPECT_LE(fit->thirdLeft, kFitThirdLeftPercent);
}

// Of two as near the middle, the moves that twice over would still lose many plays are not taken.
TEST(LevelFitTest, KeepsClearOfMovesThatLuckDecides) {
    // 30 % win in 12 moves and 50 % by 24; the rest by 40. Twice 12 is 24: half lost.
    const std::optional<FitMoves> fit = FitToBand(Plays({{12, 30}, {24, 20}, {40, 50}}), Band(20, 60));
    ASSERT_TRUE(fit);
    EXPECT_GE(fit->moves, 20);
    EXPECT_LE(fit->lostWithTwice, kFitLuckyLossPercent);
}

TEST(LevelFitTest, NoMovesForALevelOutsideItsBandWhateverTheMoves) {
    EXPECT_FALSE(FitToBand(Plays({}), Band(20, 60)));
    EXPECT_FALSE(FitToBand(Plays({{5, 100}}), Band(20, 60)));
    // A band reaching 100 holds the levels meant to be won at once.
    EXPECT_TRUE(FitToBand(Plays({{5, 100}}), Band(80, 100)));
}

}  // namespace
