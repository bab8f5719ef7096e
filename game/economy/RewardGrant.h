#pragma once
#include "game/types/RewardVector.h"

// Grants a reward: credited at once, then shown on the reward panel, whose coins carry the gold into
// the gold display as it closes. A game that dies while the panel is open keeps all of it.
class RewardGrant {
public:
    static void Grant(const RewardVector& reward);
};
