#pragma once
#include "engine/services/Clock.h"

namespace engine {

// A clock for tests: installs itself as the Clock's source for its lifetime and moves only when told.
class ManualClock {
public:
    explicit ManualClock(LocalTime start) : now_(start) {
        Clock::SetSource([this] { return now_; });
    }
    ~ManualClock() { Clock::Reset(); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Set(LocalTime time) { now_ = time; }

    // Moves the clock by any number of seconds, negative ones too (a device clock set back),
    // carrying through minutes, hours, days and years of 365 or 366 days.
    void AdvanceSeconds(long long seconds) {
        constexpr long long secondsPerDay = 24 * 60 * 60;
        long long secondOfDay = now_.hour * 3600LL + now_.minute * 60LL + now_.second + seconds;
        long long dayShift = secondOfDay / secondsPerDay;
        secondOfDay %= secondsPerDay;
        if (secondOfDay < 0) {
            secondOfDay += secondsPerDay;
            --dayShift;
        }
        now_.hour = static_cast<int>(secondOfDay / 3600);
        now_.minute = static_cast<int>(secondOfDay / 60 % 60);
        now_.second = static_cast<int>(secondOfDay % 60);

        long long dayIndex = now_.dayOfYear - 1 + dayShift;
        while (dayIndex >= DaysInYear(now_.year)) {
            dayIndex -= DaysInYear(now_.year);
            ++now_.year;
        }
        while (dayIndex < 0) {
            --now_.year;
            dayIndex += DaysInYear(now_.year);
        }
        now_.dayOfYear = static_cast<int>(dayIndex) + 1;
    }

    static int DaysInYear(int year) {
        bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 366 : 365;
    }

private:
    LocalTime now_;
};

}  // namespace engine
