#include "game/data/ClockStamp.h"

#include "engine/Clock.h"
#include "engine/Prefs.h"

using engine::Prefs;

ClockStamp ClockStamp::Now() {
    const engine::LocalTime now = engine::Clock::Now();
    return {now.dayOfYear, now.hour, now.minute, now.second};
}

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
    return (to.day - from.day) * 86400 + (to.hour - from.hour) * 3600 + (to.minute - from.minute) * 60 +
           (to.second - from.second);
}
