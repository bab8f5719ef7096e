/*
 * Drives the host console's clock command, which shifts the system clock by a signed number of
 * seconds, and compares the local time before and after. Arguments that are missing, malformed or
 * too large must be logged and leave the clock alone.
 */
#include <gtest/gtest.h>

#include "engine/services/Clock.h"
#include "engine/services/HostConsole.h"
#include "engine/services/LogCapture.h"
#include "game/data/ClockStamp.h"
#include "game/scenes/Registry.h"

namespace {

// Copes with one new year in between, where the day of the year starts over: from 31 December
// 23:00 to 1 January 01:30 the days run backwards, and adding the length of the old year gives
// 9000.
int SecondsFrom(const engine::LocalTime& from, const engine::LocalTime& to) {
    const int years = to.year > from.year ? ClockStamp::SecondsInYear(from.year) : 0;
    return years + ClockStamp::SecondsBetween({from.dayOfYear, from.hour, from.minute, from.second},
                                              {to.dayOfYear, to.hour, to.minute, to.second});
}

TEST(ClockConsoleCommandTest, MovesTheSystemClockEitherWayAndRefusesWhatIsNotANumberOfSeconds) {
    RegisterGame();
    engine::Clock::Reset();
    const engine::LocalTime before = engine::Clock::Now();
    engine::HostConsole::Run("clock +9000");
    const int moved = SecondsFrom(before, engine::Clock::Now());
    // The system clock runs on between the two readings, hence the margin of two seconds here and
    // below.
    EXPECT_GE(moved, 9000);
    EXPECT_LE(moved, 9002);
    engine::HostConsole::Run("clock -9000");
    EXPECT_LE(SecondsFrom(before, engine::Clock::Now()), 2);

    engine::LogCapture log;
    for (const char* bad : {"clock", "clock soon", "clock +9000s", "clock 99999999999", "clock ++1"}) {
        log.Clear();
        engine::HostConsole::Run(bad);
        EXPECT_TRUE(log.Contains("bad arguments for clock")) << bad;
    }
    EXPECT_LE(SecondsFrom(before, engine::Clock::Now()), 2);
    // Takes the shift back, so that it does not reach tests run later in the same process.
    engine::Clock::Reset();
}

}  // namespace
