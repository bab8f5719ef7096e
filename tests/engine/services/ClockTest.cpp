/*
 * Checks that Clock::Now answers from whichever source is installed and falls back to the system
 * time once that source is gone. ManualClock is tested as such a source, which puts itself in
 * place when built and can be set or advanced by hand. The source is shared by the whole process,
 * so each test that installs one also sees to its removal.
 */
#include "engine/services/Clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <tuple>

#include "engine/services/ManualClock.h"

namespace engine {
namespace {

// Packs the fields into a tuple so that one expectation compares them all.
auto fields(const LocalTime& t) { return std::tuple(t.year, t.dayOfYear, t.hour, t.minute, t.second); }

TEST(ClockTest, InjectedSourceIsUsedUntilReset) {
    Clock::SetSource([] { return LocalTime{2031, 200, 7, 8, 9}; });
    EXPECT_EQ(fields(Clock::Now()), std::tuple(2031, 200, 7, 8, 9));

    Clock::Reset();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and days of the year from 0, while LocalTime holds the
    // full year and starts at day 1, so 1 January is 0 there and 1 here.
    EXPECT_EQ(Clock::Now().year, local.tm_year + 1900);
    EXPECT_EQ(Clock::Now().dayOfYear, local.tm_yday + 1);
}

TEST(ClockTest, EmptySourceMeansSystemClock) {
    Clock::SetSource([] { return LocalTime{1999, 1, 0, 0, 0}; });
    // A null source has to act like Reset. If the 1999 source stayed in place, the bound below
    // would fail.
    Clock::SetSource(nullptr);
    EXPECT_GE(Clock::Now().year, 2024);
}

TEST(ClockTest, ManualClockInstallsItselfAndUninstallsOnDestruction) {
    {
        // The inner scope ends the clock's life before the last two checks, which need it gone.
        ManualClock clock({2030, 10, 1, 2, 3});
        EXPECT_EQ(fields(Clock::Now()), std::tuple(2030, 10, 1, 2, 3));
        clock.Set({2030, 11, 4, 5, 6});
        EXPECT_EQ(fields(Clock::Now()), std::tuple(2030, 11, 4, 5, 6));
    }
    EXPECT_GE(Clock::Now().year, 2024);
    // The manual year 2030 would pass the bound above as well, so this line is what shows that the
    // manual clock is out.
    EXPECT_NE(Clock::Now().year, 2030);
}

// One advance from start by a number of seconds, which may be negative to go back.
struct Advance {
    const char* name;
    LocalTime start;
    long long seconds;
    LocalTime expected;
};

class ManualClockAdvanceTest : public testing::TestWithParam<Advance> {};

TEST_P(ManualClockAdvanceTest, RollsOverEveryField) {
    const Advance& c = GetParam();
    ManualClock clock(c.start);
    clock.AdvanceSeconds(c.seconds);
    EXPECT_EQ(fields(Clock::Now()), fields(c.expected));
}

constexpr long long day = 86400;

// The long case crosses 365 days of 2023, 366 of 2024 and 365 of 2025, landing on day 1 of 2026
// with 5 seconds left over. The century cases differ because 2100 is not divisible by 400 and 2000
// is, so a day after day 365 is day 1 of 2101 in one and day 366 in the other.
INSTANTIATE_TEST_SUITE_P(
    ClockTest, ManualClockAdvanceTest,
    testing::Values(Advance{"WithinMinute", {2023, 50, 10, 20, 30}, 29, {2023, 50, 10, 20, 59}},
                    Advance{"SecondsIntoMinutesAndHours", {2023, 50, 10, 59, 59}, 1, {2023, 50, 11, 0, 0}},
                    Advance{"ThirtyMinutesAcrossTheHour", {2023, 50, 10, 45, 10}, 1800, {2023, 50, 11, 15, 10}},
                    Advance{"AcrossMidnight", {2023, 50, 23, 30, 0}, 3600, {2023, 51, 0, 30, 0}},
                    Advance{"SixHoursAcrossMidnight", {2023, 50, 20, 0, 1}, 6 * 3600, {2023, 51, 2, 0, 1}},
                    Advance{"NewYearFromCommonYear", {2023, 365, 23, 59, 59}, 1, {2024, 1, 0, 0, 0}},
                    Advance{"LeapYearHasDay366", {2024, 365, 12, 0, 0}, day, {2024, 366, 12, 0, 0}},
                    Advance{"NewYearFromLeapYear", {2024, 366, 23, 0, 0}, 3600, {2025, 1, 0, 0, 0}},
                    Advance{"CenturyIsNotLeap", {2100, 365, 0, 0, 0}, day, {2101, 1, 0, 0, 0}},
                    Advance{"FourHundredthYearIsLeap", {2000, 365, 0, 0, 0}, day, {2000, 366, 0, 0, 0}},
                    Advance{"SeveralYearsAtOnce", {2023, 1, 0, 0, 0}, (365 + 366 + 365) * day + 5, {2026, 1, 0, 0, 5}},
                    Advance{"BackAcrossNewYear", {2025, 1, 0, 0, 0}, -1, {2024, 366, 23, 59, 59}},
                    Advance{"BackWithinDay", {2025, 40, 10, 0, 0}, -90, {2025, 40, 9, 58, 30}}),
    [](const testing::TestParamInfo<Advance>& param) { return param.param.name; });

}  // namespace
}  // namespace engine
