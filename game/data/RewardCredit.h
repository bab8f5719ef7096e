#pragma once
#include "game/types/RewardVector.h"

// Adds a reward to the player's stocks, each clamped by its own store: gold, lives, tools, chickens
// and sheep, in one write.
class RewardCredit {
public:
    // Answers the gold it took, less than the reward's at the gold cap.
    static int Credit(const RewardVector& reward);
};
