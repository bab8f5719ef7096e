#pragma once
#include <array>

// A reward: gold, lives, the counts of tools 1 to 7, chickens and sheep.
using RewardVector = std::array<int, 11>;

// Positions in a RewardVector; tool t (1 to 7) sits at FirstTool + t - 1.
namespace RewardIndex {
inline constexpr int Gold = 0;
inline constexpr int Life = 1;
inline constexpr int FirstTool = 2;
inline constexpr int Chicken = 9;
inline constexpr int Sheep = 10;
}  // namespace RewardIndex
