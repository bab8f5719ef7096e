#include "game/data/DataLife.h"

#include <algorithm>
#include <cstdio>

#include "engine/services/Prefs.h"
#include "game/data/ClockStamp.h"
#include "game/data/ClockText.h"
#include "game/data/StoredNumber.h"

using engine::Prefs;

namespace {
const char* const lastCheckKey = "Life";
const char* const unlimitedEndKey = "ULimitedLife";
constexpr int unlimitedTextSize = 30;
constexpr int countdownTextSize = 35;
// Far more than a player could want; the game itself never changes the maximum.
constexpr int kMostLives = 99;

DataLife::TimerText UnlimitedTimer(int left) { return {HoursMinutesSeconds(left), unlimitedTextSize}; }

DataLife::TimerText Countdown(int left) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", left / 60, left % 60);
    return {text, countdownTextSize};
}

// What the time since the last check brings: whole lives, and the countdown then left.
struct Regeneration {
    int lives;
    int left;
};

Regeneration Regenerate(int left, int elapsed) {
    Regeneration due{elapsed / DataLife::lifeRecoverInterval, left - elapsed % DataLife::lifeRecoverInterval};
    if (due.left <= 0) {
        due.left += DataLife::lifeRecoverInterval;
        ++due.lives;
    }
    return due;
}

// The stamp has no year: across the turn of the year or after the clock was set back the difference
// is negative, and counting it would take lives away.
int SecondsSinceLastCheck(const ClockStamp& now) {
    return std::max(ClockStamp::SecondsBetween(ClockStamp::Read(lastCheckKey), now), 0);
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
    const int elapsed = SecondsSinceLastCheck(now);
    now.Write(lastCheckKey);
    return elapsed;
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
        return UnlimitedTimer(unlimitedLeft);
    }

    if (GetLifeValue() >= GetLifeMaxValue()) {
        SetLifeTimerLeftTime(lifeRecoverInterval);
        return {"Full", countdownTextSize};
    }
    const Regeneration due = Regenerate(GetLifeTimerLeftTime(), GetLifeTimerPassedTime());
    ChangeLifeValue(due.lives);

    if (GetLifeValue() < GetLifeMaxValue()) {
        SetLifeTimerLeftTime(due.left);
        return Countdown(due.left);
    }
    SetLifeTimerLeftTime(lifeRecoverInterval);
    return {"Full", countdownTextSize};
}

DataLife::TimerText DataLife::PeekLifeTimer() const {
    const int unlimitedLeft = GetULimitedTimer();
    if (unlimitedLeft > 0) return UnlimitedTimer(unlimitedLeft);
    const Regeneration due = Regenerate(GetLifeTimerLeftTime(), SecondsSinceLastCheck(ClockStamp::Now()));
    if (GetLifeValue() + due.lives >= GetLifeMaxValue()) return {"Full", countdownTextSize};
    return Countdown(due.left);
}
