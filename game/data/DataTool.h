#pragma once
#include <array>

#include "engine/core/Event.h"

// The counts and unlock flags of the seven booster tools, numbered 1 to 7.
class DataTool {
public:
    engine::Event<> OnChangeTool;

    static constexpr int toolMaxValue = 99;
    // Gold price per tool (row tool − 1) of each shop quantity (column, the quantities of toolCount).
    static constexpr std::array<std::array<int, 3>, 7> toolPrice{{
        {190, 490, 880},
        {290, 730, 1280},
        {490, 1310, 2380},
        {490, 1310, 2380},
        {90, 240, 440},
        {190, 490, 880},
        {390, 660, 880},
    }};
    static constexpr std::array<int, 3> toolCount{3, 9, 18};
    // The level from which each tool becomes available.
    static constexpr std::array<int, 7> toolUnlockLevel{9, 12, 16, 19, 25, 30, 35};

    int GetToolCount(int toolIndex) const;
    void ChangeToolValue(int toolIndex, int value);
    bool GetToolUnlock(int toolIndex) const;
    void SetToolUnlock(int toolIndex, bool isUnlock);
};
