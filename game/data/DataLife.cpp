#include "game/data/DataLife.h"

#include <algorithm>
#include <cstdio>

#include "engine/services/Prefs.h"
#include "game/data/ClockStamp.h"
#include "game/data/StoredNumber.h"

using engine::Prefs;

namespace {
const char* const lastCheckKey = "Life";
const char* const unlimitedEndKey = "ULimitedLife";
constexpr int unlimitedTextSize = 30;
constexpr int countdownTextSize = 35;
// Far more than a player could want; the game itself never changes the maximum.
constexpr int kMostLives = 99;

std::string hoursMinutesSeconds(int hours, int minutes, int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds);
    return text;
}

std::string minutesSeconds(int minutes, int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}
}  // namespace

int DataLife::GetLifeValue() const { return StoredNumber::Read("LifeValue", 0, GetLifeMaxValue()); }

void DataLife::ChangeLifeValue(int value) {
    Prefs::Transaction livesAndClock;
    const int before = GetLifeValue();
    const int after = StoredNumber::Add(before, value, 0, GetLifeMaxValue());
    Prefs::SetInt("LifeValue", after);
    // While lives are full the regeneration step leaves the clock alone rather than stamp it every
    // second; the countdown to the next life starts here instead.
    if (before >= GetLifeMaxValue() && after < before) ClockStamp::Now().Write(lastCheckKey);
    OnChangeLife.Invoke();
}

int DataLife::GetLifeMaxValue() const { return StoredNumber::Read("LifeMaxValue", 1, kMostLives, 5); }

int DataLife::GetLifeTimerPassedTime() {
    const ClockStamp now = ClockStamp::Now();
    const int elapsed = ClockStamp::SecondsBetween(ClockStamp::Read(lastCheckKey), now);
    now.Write(lastCheckKey);
    // The stamp has no year: across the turn of the year or after the clock was set back the difference
    // is negative, and counting it would take lives away.
    return std::max(elapsed, 0);
}

int DataLife::GetLifeTimerLeftTime() const { return StoredNumber::Read("LifeTimerLeftTime", 0, lifeRecoverInterval); }

void DataLife::SetLifeTimerLeftTime(int value) { Prefs::SetInt("LifeTimerLeftTime", value); }

void DataLife::SetUlimitedTimer(int second) { ClockStamp::Now().AddSeconds(second).Write(unlimitedEndKey); }

int DataLife::GetULimitedTimer() const {
    return ClockStamp::SecondsUntil(ClockStamp::Read(unlimitedEndKey), unlimitedLifeTime);
}

DataLife::TimerText DataLife::RunRegenerationStep() {
    const int unlimitedLeft = GetULimitedTimer();
    if (unlimitedLeft > 0) {
        // The last check stays where it was, so the time under unlimited lives counts once they end.
        return {hoursMinutesSeconds(unlimitedLeft / 3600, unlimitedLeft / 60 % 60, unlimitedLeft % 60),
                unlimitedTextSize};
    }

    if (GetLifeValue() >= GetLifeMaxValue()) {
        SetLifeTimerLeftTime(lifeRecoverInterval);
        return {"Full", countdownTextSize};
    }
    int left = GetLifeTimerLeftTime();
    const int elapsed = GetLifeTimerPassedTime();
    int lives = elapsed / lifeRecoverInterval;
    left -= elapsed % lifeRecoverInterval;
    if (left <= 0) {
        left += lifeRecoverInterval;
        ++lives;
    }
    ChangeLifeValue(lives);

    if (GetLifeValue() < GetLifeMaxValue()) {
        SetLifeTimerLeftTime(left);
        return {minutesSeconds(left / 60, left % 60), countdownTextSize};
    }
    SetLifeTimerLeftTime(lifeRecoverInterval);
    return {"Full", countdownTextSize};
}
