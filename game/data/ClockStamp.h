#pragma once
#include <string>

// An instant of local time as the game stores it: day of the year, hour, minute and second under
// four keys sharing a prefix ("Life" gives "LifeDay", "LifeHour", "LifeMinute", "LifeSecond").
// It holds no year, so a difference taken across the turn of the year or a clock set back comes out
// negative; callers decide what that means for their clock.
struct ClockStamp {
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static ClockStamp Now();
    static ClockStamp Read(const std::string& prefix);
    void Write(const std::string& prefix) const;

    // A future instant; the field may grow past its usual range, which the difference handles.
    ClockStamp AddSeconds(int seconds) const;
    ClockStamp AddMinutes(int minutes) const;

    // to − from, in seconds.
    static int SecondsBetween(const ClockStamp& from, const ClockStamp& to);

    // Seconds from now until `end`, for an end that was set at most `longest` seconds ahead; zero or
    // below once it has passed. An end on a later day of the year that reads as further off than
    // `longest` was set last year and is taken back by that year; whatever still reads as further off
    // (a clock set back on the same day) counts as `longest`.
    static int SecondsUntil(const ClockStamp& end, int longest);

    static int SecondsInYear(int year);

    bool operator==(const ClockStamp&) const = default;
};
