#pragma once
#include <array>

#include "game/types/RewardVector.h"

// The daily bonus: a cycle of nine consecutive days, each with its reward and collected flag.
class DataDaily {
public:
    static constexpr int cycleDays = 9;
    // Row d − 1 is the reward of day d.
    static const std::array<RewardVector, cycleDays> bonus;

    // Moves the cycle on to today (the next day advances it, a missed day or a new year starts it
    // again) and answers the day.
    int GetDailyDay();
    void SetDailyDay(int day);
    // The collected flag of day `day` (1 to 9) of the current cycle.
    bool GetBonusCollected(int day) const;
    void SetBonusCollected(int day, bool isCollected);

private:
    void StartNewCycle();
    // Moves the flags of a store that kept day d's under d − 1 to their own days.
    static void MoveFlagsToTheirDays();
};
