/*
 * Adds made-up play outcomes to a LevelTally and checks what it derives from them: win rates,
 * unmet goals, the win rate under other move limits, the confidence interval and the one-line text
 * form. The expected figures are small enough to count by hand from the outcomes added.
 */
#include "LevelTally.h"

#include <gtest/gtest.h>

namespace {

PlayOutcome Won(int taps, int movesLeft) { return {PlayOutcome::End::Won, 2, 1000, taps, movesLeft, {0, 0}}; }
PlayOutcome Lost(std::vector<int> goalsLeft) {
    return {PlayOutcome::End::OutOfMoves, 0, 300, 20, 0, std::move(goalsLeft)};
}

TEST(LevelTallyTest, CountsTheGoalsLeftUnmetOnlyInLostPlays) {
    LevelTally tally;
    tally.Add(Won(12, 8));
    tally.Add(Lost({3, 0}));
    tally.Add(Lost({1, 2}));
    tally.Add({PlayOutcome::End::Stuck, 0, 0, 5, 0, {0, 4}});
    EXPECT_EQ(tally.plays, 4);
    EXPECT_EQ(tally.WonPercent(), 25);
    // Counts plays, not pieces left: the first goal is unmet in {3, 0} and {1, 2}, the second in
    // {1, 2} and {0, 4}. The stuck play counts as lost.
    EXPECT_EQ(tally.goalUnmet, (std::vector<int>{2, 2}));
    // Averaged over won plays only; over all four it would be 2.
    EXPECT_DOUBLE_EQ(tally.MeanMovesLeft(), 8.0);
}

// Each won play needed the moves it took, so what other moves would have won is read off the takes.
TEST(LevelTallyTest, CountsThePlaysThatOtherMovesWouldHaveWon) {
    LevelTally tally;
    // Eight wins and two losses make each play worth 10 %. Within 17 moves are 14, 17, 11 and 16,
    // so 40 %; the two losses keep any limit from passing 80 %.
    for (const int taps : {20, 14, 17, 25, 11, 30, 16, 19}) tally.Add(Won(taps, 0));
    tally.Add(Lost({1}));
    tally.Add(Lost({1}));
    EXPECT_EQ(tally.WonPercentWithin(10), 0);
    EXPECT_EQ(tally.WonPercentWithin(17), 40);
    EXPECT_EQ(tally.WonPercentWithin(99), 80);
    // With 24 moves a third left is 8: the plays that took 16 or fewer.
    EXPECT_EQ(tally.WonPercentWithAThirdLeft(24), 30);
    // The quickest win took 11 moves, so none fits in 10, let alone with a third to spare.
    EXPECT_EQ(tally.WonPercentWithAThirdLeft(10), 0);
}

// Known values of the Wilson interval: it stays inside 0-100 at the ends and narrows with more plays.
TEST(LevelTallyTest, TheWinRateIntervalIsWilsons) {
    struct Case {
        int won, plays;
        double low, high;
    };
    for (const Case c : {Case{50, 100, 40.38, 59.62}, Case{0, 20, 0.0, 16.11}, Case{20, 20, 83.89, 100.0},
                         Case{9, 10, 59.58, 98.21}, Case{450, 1000, 41.94, 48.10}}) {
        LevelTally tally;
        for (int play = 0; play < c.plays; ++play) tally.Add(play < c.won ? Won(10, 1) : Lost({1}));
        const auto [low, high] = tally.WonInterval();
        EXPECT_NEAR(low, c.low, 0.01) << c.won << " of " << c.plays;
        EXPECT_NEAR(high, c.high, 0.01) << c.won << " of " << c.plays;
    }
    // With no plays nothing is known, so the interval is the whole range rather than a division by
    // zero.
    EXPECT_EQ(LevelTally().WonInterval(), std::make_pair(0.0, 100.0));
}

TEST(LevelTallyTest, TravelsAsOneLineAndComesBackTheSame) {
    LevelTally tally;
    tally.Add(Won(12, 8));
    tally.Add(Lost({3, 0}));
    // The line break must not survive, as the tally has to fit on one line; it comes back as a
    // space.
    tally.error = "Level051.xml: the board did not settle\nafter a tap";
    const std::string line = tally.Serialise();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const std::optional<LevelTally> back = LevelTally::Deserialise(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->plays, 2);
    EXPECT_EQ(back->won, 1);
    EXPECT_EQ(back->outOfMoves, 1);
    EXPECT_EQ(back->stars, tally.stars);
    EXPECT_EQ(back->scores, tally.scores);
    EXPECT_EQ(back->movesTaken, tally.movesTaken);
    EXPECT_EQ(back->goalUnmet, tally.goalUnmet);
    EXPECT_EQ(back->error, "Level051.xml: the board did not settle after a tap");
    // A line that does not hold a whole tally gives nothing rather than a half-filled one.
    EXPECT_FALSE(LevelTally::Deserialise("2 1 1 0 0 1 1"));
    EXPECT_FALSE(LevelTally::Deserialise("2 1 1 0 0 1 1 0 5 |"));
}

}  // namespace
