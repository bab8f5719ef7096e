/*
 * Follows the daily bonus through its nine-day cycle. GetDailyDay is more than a getter: it
 * compares the clock with the date of the last check, moves the day on or starts a new cycle, and
 * stores the new date. SetDailyDay stores the date too, so the tests set the clock before calling
 * it and move the clock before asking again.
 */
#include "game/data/DataDaily.h"

#include <gtest/gtest.h>

#include "engine/services/Prefs.h"
#include "support/GameHarness.h"

namespace {

class DataDailyTest : public testing::Test {
protected:
    void CollectAll() {
        // Days count from 1, so the loop includes cycleDays itself.
        for (int day = 1; day <= DataDaily::cycleDays; ++day) daily.SetBonusCollected(day, true);
    }
    int CollectedCount() const {
        int count = 0;
        for (int day = 1; day <= DataDaily::cycleDays; ++day) count += daily.GetBonusCollected(day) ? 1 : 0;
        return count;
    }

    GameHarness harness;
    DataDaily daily;
};

TEST_F(DataDailyTest, TheDayAdvancesOnConsecutiveDaysAndStartsAgainOtherwise) {
    struct Case {
        const char* name;
        engine::LocalTime lastCheck;
        int storedDay;
        engine::LocalTime today;
        int expectedDay;
        bool newCycle;
    };
    const Case cases[] = {
        {"next day", {2026, 100, 20, 0, 0}, 4, {2026, 101, 8, 0, 0}, 5, false},
        {"same day", {2026, 100, 8, 0, 0}, 4, {2026, 100, 23, 0, 0}, 4, false},
        {"a day missed", {2026, 100, 8, 0, 0}, 4, {2026, 103, 8, 0, 0}, 1, true},
        {"after the last day", {2026, 100, 8, 0, 0}, 9, {2026, 101, 8, 0, 0}, 1, true},
        {"eighth to ninth", {2026, 100, 8, 0, 0}, 8, {2026, 101, 8, 0, 0}, 9, false},
        {"new year", {2025, 365, 23, 0, 0}, 4, {2026, 1, 1, 0, 0}, 1, true},
        {"clock set back a day", {2026, 100, 8, 0, 0}, 4, {2026, 99, 8, 0, 0}, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness.Clock().Set(c.lastCheck);
        daily.SetDailyDay(c.storedDay);
        CollectAll();
        harness.Clock().Set(c.today);

        // This call has to come before the count below, because it is what clears the collected
        // marks when a cycle starts again.
        EXPECT_EQ(daily.GetDailyDay(), c.expectedDay);
        EXPECT_EQ(CollectedCount(), c.newCycle ? 0 : DataDaily::cycleDays);
        EXPECT_EQ(engine::Prefs::GetInt("DailyTimeYear"), c.today.year);
        EXPECT_EQ(engine::Prefs::GetInt("DailyTimeDay"), c.today.dayOfYear);
    }
}

TEST_F(DataDailyTest, ChecksOnOneDayChangeNothingAfterTheFirst) {
    harness.Clock().Set({2026, 100, 8, 0, 0});
    daily.SetDailyDay(4);
    harness.Clock().Set({2026, 101, 8, 0, 0});
    // The first check on day 101 stores that date, so later checks that day find no difference and
    // stay at 5.
    EXPECT_EQ(daily.GetDailyDay(), 5);
    harness.Clock().Set({2026, 101, 22, 0, 0});
    EXPECT_EQ(daily.GetDailyDay(), 5);
    EXPECT_EQ(daily.GetDailyDay(), 5);
    harness.Clock().Set({2026, 103, 8, 0, 0});
    // From day 101 to 103 one day was missed, which sends the player back to day 1.
    EXPECT_EQ(daily.GetDailyDay(), 1);
}

TEST_F(DataDailyTest, RewardsAreNothingOnDayOneThenOneToolADayAndTwoOfTheLast) {
    EXPECT_EQ(DataDaily::bonus[0], RewardVector{});
    for (int day = 2; day <= 8; ++day) {
        RewardVector expected{};
        // On day 2 index 2 holds 1, which is one of tool 1; the table itself is read at day - 1.
        expected[day] = 1;  // tool day − 1 sits at index tool + 1
        EXPECT_EQ(DataDaily::bonus[day - 1], expected) << "day " << day;
    }
    RewardVector lastDay{};
    // Day 9 repeats the index of day 8, tool 7, with two instead of one.
    lastDay[8] = 2;
    EXPECT_EQ(DataDaily::bonus[8], lastDay);
}

}  // namespace
