#pragma once
#include <optional>

#include "LevelBands.h"
#include "LevelTally.h"

// The fewest and the most moves the fit gives a level of the map: a level won early even with the
// fewest is one to make harder, and one that needs more than the most is one to make lighter.
constexpr int kFitMinMoves = 10;
constexpr int kFitMaxMoves = 50;
// How far inside its band a level is fitted at least, so that other plays than those fitted on stay
// in it too.
constexpr int kFitInside = 10;
// The fit stays this far inside the limits of the check (half, and a quarter): the check plays other
// seeds, and the moves picked are those the fit's own plays happen to flatter. The limits are the
// share of the plays won with a third of the moves left, and the share lost with twice the moves.
constexpr int kFitThirdLeftPercent = 30;
constexpr int kFitLuckyLossPercent = 18;

// What a level would make of some moves, read off plays that had moves to spare.
struct FitMoves {
    int moves = 0;
    int won = 0;
    int thirdLeft = 0;
    // With twice the moves.
    int lostWithTwice = 0;
};

// The moves that put a level nearest the middle of its band among those that keep it well inside,
// steering clear of moves that leave many plays a third of them or lose many plays with twice them;
// nothing when no moves keep it inside. The plays must have had at least twice the most moves.
std::optional<FitMoves> FitToBand(const LevelTally& tally, const LevelBand& band);
