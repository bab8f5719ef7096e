/*
 * Fixes how a moment is stored and compared when only day of the year, hour, minute and second are
 * kept. Deadlines are made by adding to one field without carrying, and SecondsBetween has to
 * weigh such fields correctly. SecondsUntil then compares a deadline with the clock and makes up
 * for the missing year.
 */
#include "game/data/ClockStamp.h"

#include <gtest/gtest.h>

#include "engine/services/Prefs.h"
#include "support/GameHarness.h"

namespace {

class ClockStampTest : public testing::Test {
protected:
    GameHarness harness;
};

TEST_F(ClockStampTest, WritesTheFourKeysOfItsPrefixFromTheClockAndReadsThemBack) {
    // The clock's time starts with the year and the stamp does not, so 2026 is dropped and 200
    // becomes the day.
    harness.Clock().Set({2026, 200, 7, 8, 9});
    ClockStamp::Now().Write("Life");

    EXPECT_EQ(engine::Prefs::GetInt("LifeDay"), 200);
    EXPECT_EQ(engine::Prefs::GetInt("LifeHour"), 7);
    EXPECT_EQ(engine::Prefs::GetInt("LifeMinute"), 8);
    EXPECT_EQ(engine::Prefs::GetInt("LifeSecond"), 9);
    EXPECT_EQ(ClockStamp::Read("Life"), (ClockStamp{200, 7, 8, 9}));
    // Keys that were not written read as 0, which gives a stamp of day 0 instead of an error.
    EXPECT_EQ(ClockStamp::Read("Absent"), (ClockStamp{0, 0, 0, 0}));
}

TEST_F(ClockStampTest, DifferenceCountsEveryFieldEvenPastItsUsualRange) {
    struct Case {
        ClockStamp from, to;
        int seconds;
    };
    const Case cases[] = {
        {{100, 12, 0, 0}, {100, 12, 0, 0}, 0},
        {{100, 12, 0, 0}, {100, 12, 0, 59}, 59},
        {{100, 23, 59, 59}, {101, 0, 0, 0}, 1},
        {{100, 12, 0, 0}, {102, 11, 30, 0}, 2 * 86400 - 1800},
        {{100, 12, 0, 0}, {100, 12, 75, 0}, 4500},      // 20 minutes added at minute 55
        {{100, 12, 0, 0}, {100, 12, 0, 21630}, 21630},  // 6 hours added at second 30 read from the start
        {{100, 12, 0, 0}, {100, 11, 0, 0}, -3600},
        // No year: 31 December to 1 January reads as almost a year back.
        {{365, 23, 59, 59}, {1, 0, 0, 0}, -31535999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.day << " " << c.from.hour << ":" << c.from.minute << ":"
                                        << c.from.second << " to " << c.to.day << " " << c.to.hour << ":" << c.to.minute
                                        << ":" << c.to.second);
        // In the last case the days give (1 - 365) * 86400 = -31449600, and the 86399 seconds
        // already gone on day 365 bring it to -31535999.
        EXPECT_EQ(ClockStamp::SecondsBetween(c.from, c.to), c.seconds);
    }
}

TEST_F(ClockStampTest, AddedTimeGoesIntoItsOwnFieldUnwrapped) {
    const ClockStamp start{365, 23, 55, 30};
    // Minute 55 plus 20 stays as minute 75 of hour 23. A carry would have to decide what follows
    // day 365, which a stamp without a year cannot tell.
    EXPECT_EQ(start.AddMinutes(20), (ClockStamp{365, 23, 75, 30}));
    EXPECT_EQ(start.AddSeconds(21600), (ClockStamp{365, 23, 55, 21630}));
    EXPECT_EQ(ClockStamp::SecondsBetween(start, start.AddMinutes(20)), 1200);
    EXPECT_EQ(ClockStamp::SecondsBetween(start, start.AddSeconds(21600)), 21600);
}

TEST_F(ClockStampTest, RemainingTimeIsTakenAcrossTheTurnOfTheYearAndNeverExceedsTheLongest) {
    constexpr int longest = 21600;
    struct Case {
        const char* name;
        engine::LocalTime set;
        int ahead;
        engine::LocalTime read;
        int remaining;
    };
    const Case cases[] = {
        {"same day", {2026, 100, 12, 0, 0}, longest, {2026, 100, 13, 0, 0}, 18000},
        {"passed", {2026, 100, 12, 0, 0}, longest, {2026, 100, 18, 0, 10}, -10},
        {"over midnight", {2026, 100, 23, 0, 0}, longest, {2026, 101, 1, 0, 0}, 14400},
        {"over new year", {2025, 365, 23, 0, 0}, longest, {2026, 1, 1, 0, 0}, 14400},
        {"over a leap new year", {2024, 366, 22, 0, 0}, longest, {2025, 1, 0, 0, 0}, 14400},
        {"passed after new year", {2025, 365, 23, 0, 0}, longest, {2026, 1, 5, 30, 0}, -1800},
        {"set last summer", {2025, 200, 12, 0, 0}, 0, {2026, 1, 0, 0, 0}, -14299200},
        {"clock set back the same day", {2026, 100, 12, 0, 0}, longest, {2026, 100, 10, 0, 0}, longest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness.Clock().Set(c.set);
        // The deadline is taken while the clock stands at the moment of setting, and the clock
        // moves to the moment of reading afterwards. Over new year, day 365 at 23:00 plus 21600
        // seconds lies 31550400 seconds after day 1 at 01:00 by the fields alone; less the
        // 31536000 of the year 2025, 14400 remain. A passed deadline gives a negative number,
        // while one 28800 seconds ahead after a clock change is cut to 21600.
        const ClockStamp end = ClockStamp::Now().AddSeconds(c.ahead);
        harness.Clock().Set(c.read);
        EXPECT_EQ(ClockStamp::SecondsUntil(end, longest), c.remaining);
    }
}

}  // namespace
