/*
 * Keeps the daily bonus cycle in Prefs: the current day, a collected flag for each day, and the
 * year and day of year of the last check. GetDailyDay compares that stamp with today, moves the
 * cycle on, then stamps today, so a second call on the same day changes nothing.
 */
#include "game/data/DataDaily.h"

#include <string>

#include "engine/services/Clock.h"
#include "engine/services/Prefs.h"
#include "game/data/StoredNumber.h"

using engine::Prefs;

namespace {
constexpr int kLastDayOfYear = 366;

// Reward vector entries 2 to 8 are the counts of tools 1 to 7.
constexpr RewardVector toolReward(int tool, int count) {
    RewardVector reward{};
    reward[tool + 1] = count;
    return reward;
}

std::string FlagKey(int day) { return "DailyDayBonus" + std::to_string(day); }

void stampToday() {
    const engine::LocalTime today = engine::Clock::Now();
    Prefs::SetInt("DailyTimeYear", today.year);
    Prefs::SetInt("DailyTimeDay", today.dayOfYear);
}
}  // namespace

const std::array<RewardVector, DataDaily::cycleDays> DataDaily::bonus{
    RewardVector{},   toolReward(1, 1), toolReward(2, 1), toolReward(3, 1), toolReward(4, 1),
    toolReward(5, 1), toolReward(6, 1), toolReward(7, 1), toolReward(7, 2),
};

int DataDaily::GetDailyDay() {
    Prefs::Transaction newDay;
    // Goes before StartNewCycle, whose clearing leaves flag 0 alone: moved afterwards, a set flag
    // 0 would mark the new day 1 as collected.
    MoveFlagsToTheirDays();
    const engine::LocalTime today = engine::Clock::Now();
    const int daysSinceCheck = today.dayOfYear - StoredNumber::Read("DailyTimeDay", 0, kLastDayOfYear);
    const int day = StoredNumber::Read("DailyDay", 0, cycleDays);
    const bool missedDay = daysSinceCheck >= 2;
    const bool cycleDone = daysSinceCheck == 1 && day == cycleDays;
    // With day 4 checked on day of year 120, a check on 121 stores 5 and one on 122 starts again
    // at 1. A new year restarts the cycle even overnight.
    if (today.year > Prefs::GetInt("DailyTimeYear") || missedDay || cycleDone) StartNewCycle();
    else if (daysSinceCheck == 1) Prefs::SetInt("DailyDay", day + 1);
    stampToday();
    return StoredNumber::Read("DailyDay", 0, cycleDays);
}

void DataDaily::SetDailyDay(int day) {
    Prefs::SetInt("DailyDay", day);
    stampToday();
}

bool DataDaily::GetBonusCollected(int day) const { return Prefs::GetInt(FlagKey(day)) == 1; }

void DataDaily::SetBonusCollected(int day, bool isCollected) { Prefs::SetInt(FlagKey(day), isCollected ? 1 : 0); }

void DataDaily::MoveFlagsToTheirDays() {
    // Only such a store has a flag under 0, and it never loses it: a new cycle cleared 1 to 9.
    if (!Prefs::HasKey(FlagKey(0))) return;
    // Runs downward so that each flag is read before it is overwritten; upward, flag 0 would
    // spread to all nine days.
    for (int day = cycleDays; day >= 1; --day) Prefs::SetInt(FlagKey(day), Prefs::GetInt(FlagKey(day - 1)));
    Prefs::DeleteKey(FlagKey(0));
}

void DataDaily::StartNewCycle() {
    for (int day = 1; day <= cycleDays; ++day) SetBonusCollected(day, false);
    Prefs::SetInt("DailyDay", 1);
}
