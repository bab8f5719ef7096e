/*
 * Keeps moments of local time in Prefs and measures the seconds between them. The adding methods
 * leave fields beyond their usual range, and SecondsBetween evens this out by weighing each field
 * in seconds. SecondsUntil builds on that and uses the current year to correct an end set before
 * New Year.
 */
#include "game/data/ClockStamp.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/services/Clock.h"
#include "engine/services/Prefs.h"

using engine::Prefs;

namespace {
ClockStamp stampOf(const engine::LocalTime& time) { return {time.dayOfYear, time.hour, time.minute, time.second}; }
}  // namespace

ClockStamp ClockStamp::Now() { return stampOf(engine::Clock::Now()); }

ClockStamp ClockStamp::Read(const std::string& prefix) {
    return {Prefs::GetInt(prefix + "Day"), Prefs::GetInt(prefix + "Hour"), Prefs::GetInt(prefix + "Minute"),
            Prefs::GetInt(prefix + "Second")};
}

void ClockStamp::Write(const std::string& prefix) const {
    Prefs::SetInt(prefix + "Day", day);
    Prefs::SetInt(prefix + "Hour", hour);
    Prefs::SetInt(prefix + "Minute", minute);
    Prefs::SetInt(prefix + "Second", second);
}

// The seconds may be negative too: 10 with -60 added is kept as -50.
ClockStamp ClockStamp::AddSeconds(int seconds) const {
    ClockStamp later = *this;
    later.second += seconds;
    return later;
}

ClockStamp ClockStamp::AddMinutes(int minutes) const {
    ClockStamp later = *this;
    later.minute += minutes;
    return later;
}

int ClockStamp::SecondsBetween(const ClockStamp& from, const ClockStamp& to) {
    // Stored fields may hold anything: 64 bits hold the sum of any four, and the answer is held to
    // what an int can say.
    const auto field = [](int later, int earlier) { return std::int64_t{later} - earlier; };
    // From day 10 at 23:59:50 to day 11 at 00:00:05 this gives 86400 - 82800 - 3540 - 45 = 15.
    const std::int64_t seconds = field(to.day, from.day) * 86400 + field(to.hour, from.hour) * 3600 +
                                 field(to.minute, from.minute) * 60 + field(to.second, from.second);
    return static_cast<int>(std::clamp<std::int64_t>(seconds, INT_MIN, INT_MAX));
}

int ClockStamp::SecondsUntil(const ClockStamp& end, int longest) {
    const engine::LocalTime now = engine::Clock::Now();
    int remaining = SecondsBetween(stampOf(now), end);
    // An end on day 365 read on day 1 at the same hour seems 364 days off; less a year of 365 days
    // it is -86400, passed a day ago.
    if (remaining > longest && end.day > now.dayOfYear) remaining -= SecondsInYear(now.year - 1);
    return std::min(remaining, longest);
}

int ClockStamp::SecondsInYear(int year) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return (leap ? 366 : 365) * 86400;
}
