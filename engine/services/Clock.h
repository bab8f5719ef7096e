#pragma once
#include <functional>

namespace engine {

// A moment of the device's local time. dayOfYear runs 1..366.
struct LocalTime {
    int year;
    int dayOfYear;
    int hour;
    int minute;
    int second;
};

// The device's local date and time, replaceable so tests can fix the date.
class Clock {
public:
    static LocalTime Now();
    // An empty source means the system clock.
    static void SetSource(std::function<LocalTime()> source);
    // Clears the source and the shift.
    static void Reset();
    // Moves the system clock's answers by `seconds` from now on (a development aid: production and
    // lives that wait for real time can be looked at without waiting). A source set for tests is
    // not shifted.
    static void Shift(long long seconds);
};

}  // namespace engine
