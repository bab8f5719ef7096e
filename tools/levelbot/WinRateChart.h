#pragma once
#include <optional>
#include <string>
#include <vector>

#include "LevelBands.h"

// One level's win rates on the chart, in percent; a player not played has none.
struct ChartPoint {
    int level = 0;
    std::optional<int> careful;
    std::optional<int> plain;
};

// Draws the win rate by level as a PNG: the careful player's band in grey, each level's careful rate
// as a green dot and the plain player's as an orange one, the running means of twenty levels as
// lines of the same colours, and lines across at every quarter and down at every fiftieth level.
bool WriteWinRateChart(const std::string& path, const std::vector<ChartPoint>& points, const LevelBands& bands);
