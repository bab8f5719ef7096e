#pragma once
#include <array>

#include "engine/core/Event.h"

// Progress toward the star box and the level box, and the rewards of their 43 entries, which each kind
// of box walks through in order before starting again at 0.
class DataBonus {
public:
    static constexpr int boxCount = 43;
    // Row 0 holds the three reward kinds (1 gold, 2 to 8 tools 1 to 7), row 1 their amounts.
    using BonusBox = std::array<std::array<int, 3>, 2>;

    static const std::array<BonusBox, boxCount> starBonus;
    static const std::array<BonusBox, boxCount> levelBonus;
    // Both carry the requested change, before clamping.
    engine::Event<int> OnStarBonusStarCountChange;
    engine::Event<int> OnLevelBonusLevelCountChange;

    int GetStarBonusStarCount() const;
    void ChangeStarBonusStarCount(int value);
    int GetStarBonusIndex() const;
    void ChangeStarBonusIndex(int value);
    int GetLevelBonusLevelCount() const;
    void ChangeLevelBonusLevelCount(int value);
    int GetLevelBonusIndex() const;
    void ChangeLevelBonusIndex(int value);
};
