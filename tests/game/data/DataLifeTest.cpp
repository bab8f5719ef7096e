/*
 * Checks the lives: their limits, their regeneration over wall-clock time and the spells of
 * unlimited lives. RunRegenerationStep ties these together: it takes the time since the last
 * stamp, turns it into lives and a countdown, and returns the text to show. The tests move the
 * harness clock by hand between steps, so each expected value follows from the seconds added. A
 * year change or a clock set back must neither hand out lives nor lengthen an unlimited spell.
 */
#include "game/data/DataLife.h"

#include <gtest/gtest.h>

#include "engine/services/Clock.h"
#include "engine/services/Prefs.h"
#include "game/data/ClockStamp.h"
#include "support/GameHarness.h"

namespace {
using engine::Prefs;

class DataLifeTest : public testing::Test {
protected:
    // Lives and countdown as a step would leave them, with the last check stamped now.
    void Prepare(int lives, int left) {
        Prefs::SetInt("LifeValue", lives);
        life.SetLifeTimerLeftTime(left);
        // Zero ends any unlimited spell at the present moment, so that the next step regenerates
        // normally.
        life.SetUlimitedTimer(0);
        // Called for its side effect: reading the passed time also stamps the present, and the
        // next read counts from here.
        life.GetLifeTimerPassedTime();
    }

    GameHarness harness;
    DataLife life;
};

TEST_F(DataLifeTest, LivesStayBetweenZeroAndTheMaximum) {
    EXPECT_EQ(life.GetLifeMaxValue(), 5);
    struct Case {
        int stored, change, expected;
    };
    // 3 + 4 is cut to 5 and 1 - 2 stops at 0; a change that is cut short still announces itself
    // once.
    const Case cases[] = {{0, 5, 5}, {3, 4, 5}, {1, -2, 0}, {4, -1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lives " << c.stored << " change " << c.change);
        Prefs::SetInt("LifeValue", c.stored);
        int raised = 0;
        life.OnChangeLife.Subscribe([&] { ++raised; });
        life.ChangeLifeValue(c.change);
        life.OnChangeLife.Clear();
        EXPECT_EQ(life.GetLifeValue(), c.expected);
        EXPECT_EQ(raised, 1);
    }
    // The limit is read from the store, so with a maximum of 8 the change 5 + 5 stops at 8 and not
    // at 5.
    Prefs::SetInt("LifeMaxValue", 8);
    Prefs::SetInt("LifeValue", 5);
    life.ChangeLifeValue(5);
    EXPECT_EQ(life.GetLifeValue(), 8);
}

TEST_F(DataLifeTest, RegenerationStepCountsTheTimeSinceThePreviousStep) {
    struct Case {
        const char* name;
        int lives, left, elapsed;
        int expectedLives, expectedLeft;
        const char* expectedText;
    };
    // A life takes 1800 seconds. Whole intervals are paid first and the remainder comes off the
    // countdown: 1900 is one interval and 100 over, so with 100 left the remainder earns a second
    // life and the countdown restarts at 1800, while with 500 left it only falls to 400, shown as
    // 06:40. Reaching full lives puts the countdown back to 1800.
    const Case cases[] = {
        {"one second of ten", 3, 10, 1, 3, 9, "00:09"},
        {"countdown runs out", 3, 1, 1, 4, 1800, "30:00"},
        {"closed two hours", 3, 100, 7200, 5, 1800, "Full"},
        {"remainder passes the countdown", 4, 100, 1000, 5, 1800, "Full"},
        {"one interval and the countdown", 1, 100, 1900, 3, 1800, "30:00"},
        {"one interval, countdown not reached", 1, 500, 1900, 2, 400, "06:40"},
        {"already full", 5, 1800, 5, 5, 1800, "Full"},
        {"no time", 2, 754, 0, 2, 754, "12:34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.lives, c.left);
        harness.Clock().AdvanceSeconds(c.elapsed);

        const DataLife::TimerText shown = life.RunRegenerationStep();

        EXPECT_EQ(shown.text, c.expectedText);
        EXPECT_EQ(shown.textSize, 35);
        EXPECT_EQ(life.GetLifeValue(), c.expectedLives);
        EXPECT_EQ(life.GetLifeTimerLeftTime(), c.expectedLeft);
        // Full lives leave the clock where it was; the loss of a life starts it (below).
        if (c.lives < 5) {
            // A step that began below the maximum must stamp the present, or the next step would
            // count the same seconds again.
            EXPECT_EQ(ClockStamp::Read("Life"), ClockStamp::Now());
        }
    }
}

TEST_F(DataLifeTest, AtFullLivesTheClockRestsAndTheNextLifeIsCountedFromTheLoss) {
    Prepare(5, 1800);
    // Kept to prove that steps at full lives leave the stamp alone; such a write would be repeated
    // on every step.
    const ClockStamp rested = ClockStamp::Read("Life");
    for (int second = 0; second < 3; ++second) {
        harness.Clock().AdvanceSeconds(3600);
        EXPECT_EQ(life.RunRegenerationStep().text, "Full");
    }
    EXPECT_EQ(ClockStamp::Read("Life"), rested);

    // Losing a life from full has to restamp the clock. Otherwise the three idle hours would count
    // at once and refill the life, instead of leaving 1800 - 10 seconds, shown as 29:50.
    life.ChangeLifeValue(-1);
    harness.Clock().AdvanceSeconds(10);
    EXPECT_EQ(life.RunRegenerationStep().text, "29:50");
    EXPECT_EQ(life.GetLifeValue(), 4);
    harness.Clock().AdvanceSeconds(1790);
    EXPECT_EQ(life.RunRegenerationStep().text, "Full");
    EXPECT_EQ(life.GetLifeValue(), 5);
}

TEST_F(DataLifeTest, UnlimitedLivesShowTheirTimeAndTheEndCountsEverythingSinceTheLastCheck) {
    Prepare(2, 100);
    // This must follow Prepare, which sets the unlimited time to zero.
    life.SetUlimitedTimer(DataLife::unlimitedLifeTime);
    harness.Clock().AdvanceSeconds(2);

    const DataLife::TimerText running = life.RunRegenerationStep();
    EXPECT_EQ(running.text, "05:59:58");
    EXPECT_EQ(running.textSize, 30);
    // While the unlimited time runs, the step touches neither the lives nor the countdown.
    EXPECT_EQ(life.GetLifeValue(), 2);
    EXPECT_EQ(life.GetLifeTimerLeftTime(), 100);

    // With the 2 seconds already gone, this leaves exactly one second of the six hours.
    harness.Clock().AdvanceSeconds(DataLife::unlimitedLifeTime - 2 - 1);
    EXPECT_EQ(life.RunRegenerationStep().text, "00:00:01");
    harness.Clock().AdvanceSeconds(1);
    EXPECT_EQ(life.GetULimitedTimer(), 0);

    // The steps taken during the unlimited spell did not restamp, so this one counts the full six
    // hours since Prepare: twelve intervals, more than enough to go from 2 lives to 5.
    const DataLife::TimerText ended = life.RunRegenerationStep();
    EXPECT_EQ(ended.text, "Full");
    EXPECT_EQ(ended.textSize, 35);
    EXPECT_EQ(life.GetLifeValue(), 5);
}

TEST_F(DataLifeTest, ANewPurchaseReplacesTheUnlimitedEndRatherThanExtendingIt) {
    life.SetUlimitedTimer(DataLife::unlimitedLifeTime);
    harness.Clock().AdvanceSeconds(5 * 3600);
    EXPECT_EQ(life.GetULimitedTimer(), 3600);

    life.SetUlimitedTimer(DataLife::unlimitedLifeTime);
    // The hour still left is not added: the result is 21600 seconds, not 25200.
    EXPECT_EQ(life.GetULimitedTimer(), DataLife::unlimitedLifeTime);
    harness.Clock().AdvanceSeconds(DataLife::unlimitedLifeTime + 10);
    // The time left goes below zero once the end has passed, so callers must test for zero or
    // less, not for zero alone.
    EXPECT_EQ(life.GetULimitedTimer(), -10);
}

TEST_F(DataLifeTest, UnlimitedLivesAcrossTheTurnOfTheYearKeepTheirTimeAndNoMore) {
    // The fields are year, day of the year, hour, minute and second. From 23:00 on the last day to
    // 01:00 on the first is two hours, which leaves four of the six.
    harness.Clock().Set({2025, 365, 23, 0, 0});
    life.SetUlimitedTimer(DataLife::unlimitedLifeTime);
    harness.Clock().Set({2026, 1, 1, 0, 0});
    EXPECT_EQ(life.RunRegenerationStep().text, "04:00:00");

    // Set at first start last summer: no unlimited lives in the new year.
    harness.Clock().Set({2025, 200, 12, 0, 0});
    Prepare(2, 100);
    harness.Clock().Set({2026, 1, 0, 0, 0});
    EXPECT_LE(life.GetULimitedTimer(), 0);
    EXPECT_EQ(life.RunRegenerationStep().textSize, 35);

    // A clock set back on the day of the purchase shows no more than one purchase.
    harness.Clock().Set({2026, 100, 12, 0, 0});
    life.SetUlimitedTimer(DataLife::unlimitedLifeTime);
    // Two hours back would make the time left eight hours; it is capped at the length of one
    // purchase.
    harness.Clock().Set({2026, 100, 10, 0, 0});
    EXPECT_EQ(life.RunRegenerationStep().text, "06:00:00");
}

TEST_F(DataLifeTest, PassedTimeAcrossTheYearOrABackwardClockIsNoTimeAndRestamps) {
    struct Case {
        const char* name;
        engine::LocalTime before, after;
    };
    // Both cases read as zero, even the first, where 20 real seconds went by: time across a year
    // change is given up rather than worked out.
    const Case cases[] = {
        {"turn of the year", {2025, 365, 23, 59, 50}, {2026, 1, 0, 0, 10}},
        {"clock set back an hour", {2026, 100, 12, 0, 0}, {2026, 100, 11, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness.Clock().Set(c.before);
        life.GetLifeTimerPassedTime();
        harness.Clock().Set(c.after);
        EXPECT_EQ(life.GetLifeTimerPassedTime(), 0);
        // Reading 30 here shows that the zero result above also moved the stamp; without that the
        // clock would stay stuck on the old time.
        harness.Clock().AdvanceSeconds(30);
        EXPECT_EQ(life.GetLifeTimerPassedTime(), 30);
    }
}

TEST_F(DataLifeTest, RegenerationRunsSteadilyThroughTheTurnOfTheYear) {
    constexpr int stepSeconds = 10;
    harness.Clock().Set({2025, 365, 23, 50, 0});
    Prepare(3, 1800);

    int previousLives = 3;
    int previousLeft = 1800;
    // Thirty minutes, to 00:20 on the first of January.
    for (int step = 0; step < 1800 / stepSeconds; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        harness.Clock().AdvanceSeconds(stepSeconds);
        const DataLife::TimerText shown = life.RunRegenerationStep();
        const int lives = life.GetLifeValue();
        const int left = life.GetLifeTimerLeftTime();
        ASSERT_GE(lives, previousLives);
        // A ten-second step can finish one countdown at most, so a jump of two lives would mean
        // the year change was counted as a long absence.
        ASSERT_LE(lives, previousLives + 1);
        ASSERT_GT(left, 0);
        ASSERT_LE(left, 1800);
        // Five characters means minutes and seconds, which rules out both "Full" and the longer
        // unlimited display.
        ASSERT_EQ(shown.text.size(), 5u) << shown.text;
        ASSERT_EQ(shown.text.find('-'), std::string::npos) << shown.text;
        if (lives == previousLives) {
            ASSERT_LE(previousLeft - left, stepSeconds);
        }
        previousLives = lives;
        previousLeft = left;
    }
    EXPECT_EQ(engine::Clock::Now().year, 2026);
    EXPECT_EQ(engine::Clock::Now().minute, 20);
    // Only the step that straddled midnight went uncounted.
    EXPECT_EQ(life.GetLifeValue(), 3);
    // Of the 180 steps 179 were counted, taking 1790 from the 1800 seconds and leaving 10.
    EXPECT_EQ(life.GetLifeTimerLeftTime(), stepSeconds);
    harness.Clock().AdvanceSeconds(stepSeconds);
    EXPECT_EQ(life.RunRegenerationStep().text, "30:00");
    EXPECT_EQ(life.GetLifeValue(), 4);
}

}  // namespace
