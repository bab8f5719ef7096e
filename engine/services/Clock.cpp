/*
 * Answers the local time from a replaceable source or, when that is empty, from the system clock
 * moved by a running shift.
 */
#include "engine/services/Clock.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace engine {
namespace {
std::function<LocalTime()>& source() {
    static std::function<LocalTime()> current;
    return current;
}

long long& shift() {
    static long long seconds = 0;
    return seconds;
}

// tm_year counts from 1900 and tm_yday from 0, so 124 and 0 come out as year 2024, day 1.
LocalTime systemNow() {
    std::time_t now = std::time(nullptr) + static_cast<std::time_t>(shift());
    std::tm local{};
    localtime_r(&now, &local);
    // A leap second (tm_sec 60) would give callers a minute of 61 seconds.
    return {local.tm_year + 1900, local.tm_yday + 1, local.tm_hour, local.tm_min, std::min(local.tm_sec, 59)};
}
}  // namespace

LocalTime Clock::Now() { return source() ? source()() : systemNow(); }

void Clock::SetSource(std::function<LocalTime()> newSource) { source() = std::move(newSource); }

void Clock::Reset() {
    source() = nullptr;
    shift() = 0;
}

// Shifts add up: 60 and then 30 leave 90 seconds.
void Clock::Shift(long long seconds) { shift() += seconds; }

}  // namespace engine
