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
    static void Reset();
};

}  // namespace engine
