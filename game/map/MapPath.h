#pragma once
#include <array>
#include <cmath>
#include <numbers>

// Where everything lies on the level map, shared by the map screen and the art that draws it.
// One cycle of 71 buttons is three slices stacked from the bottom; the road winds through the cycle
// as a function of height that repeats with the cycle, so slices join seamlessly and so do cycles.
// Heights are UI units from the bottom of a cycle, growing upwards; x is from the map's centre line.
namespace MapPath {

inline constexpr double kCycleHeight = 10826.5;
inline constexpr int kButtonsPerCycle = 71;
inline constexpr int kSliceCount = 3;
inline constexpr std::array<double, kSliceCount> kSliceBottom{0.0, 3600.0, 7200.0};
inline constexpr std::array<double, kSliceCount> kSliceHeight{3600.0, 3600.0, 3626.5};
// The first button of each slice, counted from 0 within a cycle.
inline constexpr std::array<int, kSliceCount> kSliceFirstButton{0, 24, 47};
// The art of a slice is cut into parts of this height (the top part of the top slice is taller).
inline constexpr double kPartHeight = 600.0;
inline constexpr int kPartsPerSlice = 6;
inline constexpr double kMapWidth = 720.0;

inline constexpr double kButtonSpacing = kCycleHeight / kButtonsPerCycle;

inline constexpr int SliceButtonCount(int slice) {
    return (slice + 1 < kSliceCount ? kSliceFirstButton[slice + 1] : kButtonsPerCycle) - kSliceFirstButton[slice];
}

inline double ButtonHeight(int buttonInCycle) { return (buttonInCycle + 0.5) * kButtonSpacing; }

// The road's centre at a height of the cycle; periodic in kCycleHeight. It swings at most 168 units
// to either side, so that the level buttons and their stars stay clear of the icons down both sides
// of the map screen, which stay put while the road scrolls beneath them.
inline double RoadX(double height) {
    const double turn = 2.0 * std::numbers::pi * height / kCycleHeight;
    return 138.0 * std::sin(6.0 * turn) + 30.0 * std::sin(19.0 * turn + 1.0);
}

}  // namespace MapPath
