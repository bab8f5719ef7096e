#include "LevelFit.h"

#include <algorithm>
#include <cstdlib>

std::optional<FitMoves> FitToBand(const LevelTally& tally, const LevelBand& band) {
    // A band that reaches 100 may be won early: it holds the levels meant to be won by nearly all.
    const bool wonEarlyIsFine = band.max >= 100;
    const int inside = std::min(kFitInside, (band.max - band.min) / 4) / 2;
    std::optional<FitMoves> best;
    int bestCost = 0;
    for (int moves = kFitMinMoves; moves <= kFitMaxMoves; ++moves) {
        const FitMoves candidate{moves, tally.WonPercentWithin(moves), tally.WonPercentWithAThirdLeft(moves),
                                 100 - tally.WonPercentWithin(2 * moves)};
        if (candidate.won < band.min + inside || (!wonEarlyIsFine && candidate.won > band.max - inside)) continue;
        // Off the middle costs a point a percent; each percent past the check's limits costs far more.
        const int early = wonEarlyIsFine ? 0 : std::max(0, candidate.thirdLeft - kFitThirdLeftPercent);
        const int lucky = std::max(0, candidate.lostWithTwice - kFitLuckyLossPercent);
        const int cost = std::abs(candidate.won - band.Target()) + 5 * early + 5 * lucky;
        if (!best || cost < bestCost) {
            best = candidate;
            bestCost = cost;
        }
    }
    return best;
}
