#pragma once
#include "game/data/DataBonus.h"
#include "game/types/RewardVector.h"

// The two reward boxes of the map: the star box fills with stars collected on the map, the level
// box with levels opened. What each kind counts, where it stands and what its next box holds.
class BonusBox {
public:
    static constexpr int kStarThreshold = 20;
    static constexpr int kLevelThreshold = 10;

    static int Threshold(bool isStarBonus);
    static int Count(bool isStarBonus);
    static bool IsReady(bool isStarBonus) { return Count(isStarBonus) >= Threshold(isStarBonus); }
    // The next box's place in its table, 0 to 42.
    static int Index(bool isStarBonus);
    // The next box as its table holds it: three kinds and their amounts.
    static const DataBonus::BonusBox& Next(bool isStarBonus);
    // The next box's three rewards as a reward vector.
    static RewardVector NextReward(bool isStarBonus);
    // The box taken: its table moves on, its counter goes down by the threshold (what is left counts
    // toward the next), and after the first box ever the rating prompt is asked for. Meant to be
    // stored in one write with the reward itself.
    static void Take(bool isStarBonus);
};
