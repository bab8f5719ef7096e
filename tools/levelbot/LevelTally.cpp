/*
 * Gathers the outcomes of single plays into counts and lists, works out rates and averages from
 * them, and carries the whole tally through one line of text. Add is the step that feeds the
 * statistics: won plays fill the lists of moves, lost plays the counts of unmet goals. Serialise
 * and Deserialise have to name the same fields in the same order, since the text holds bare
 * numbers without labels.
 */
#include "LevelTally.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

void LevelTally::Add(const PlayOutcome& outcome) {
    ++plays;
    ++stars[static_cast<std::size_t>(std::clamp(outcome.stars, 0, 3))];
    scores.push_back(outcome.score);
    // Grows to the longest goal list met so far, before the outcome is looked at, so a level with
    // only won plays still has a zero for each goal.
    if (goalUnmet.size() < outcome.goalsLeft.size()) goalUnmet.resize(outcome.goalsLeft.size(), 0);
    switch (outcome.end) {
        case PlayOutcome::End::Won:
            ++won;
            movesLeft.push_back(outcome.movesLeft);
            movesTaken.push_back(outcome.taps);
            // Leaves before the loop below, which counts unmet goals for lost plays only.
            return;
        case PlayOutcome::End::OutOfMoves: ++outOfMoves; break;
        case PlayOutcome::End::Stuck: ++stuck; break;
    }
    for (std::size_t goal = 0; goal < outcome.goalsLeft.size(); ++goal)
        if (outcome.goalsLeft[goal] > 0) ++goalUnmet[goal];
}

// With 50 wins in 100 plays this gives about 40.4 to 59.6. With no win in 100 it still reaches up
// to about 3.7, where a plain normal interval would shrink to nothing. Without plays the range is
// everything, so it rules out no rate.
std::pair<double, double> LevelTally::WonInterval() const {
    if (plays == 0) return {0.0, 100.0};
    constexpr double z = 1.959964;  // the two-sided 95 % quantile of the normal distribution
    const double n = plays;
    const double p = won / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
    return {100.0 * std::max(0.0, centre - half), 100.0 * std::min(1.0, centre + half)};
}

// Sorts a copy, so the scores stay in the order played. The index rounds down: with four scores,
// 50 percent gives 50 * 3 / 100 = 1, the second lowest. `percent` must lie from 0 to 100 to stay
// inside the list.
int LevelTally::ScoreQuantile(int percent) const {
    if (scores.empty()) return 0;
    std::vector<int> sorted = scores;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<std::size_t>(percent) * (sorted.size() - 1) / 100];
}

double LevelTally::MeanMovesLeft() const {
    if (movesLeft.empty()) return 0.0;
    return static_cast<double>(std::accumulate(movesLeft.begin(), movesLeft.end(), 0)) /
           static_cast<double>(movesLeft.size());
}

// Lost plays are not in `movesTaken` but do count in `plays`, so they lower the share.
int LevelTally::WonPercentWithin(int moves) const {
    return Percent(static_cast<int>(std::count_if(movesTaken.begin(), movesTaken.end(),
                                                  [moves](int taken) { return taken <= moves; })),
                   plays);
}

// Multiplying by three avoids rounding a third: of 20 moves, a win in 13 counts (21 >= 20) and one
// in 14 does not (18 < 20).
int LevelTally::WonPercentWithAThirdLeft(int moves) const {
    // Left a third: taken no more than two thirds.
    return Percent(static_cast<int>(std::count_if(movesTaken.begin(), movesTaken.end(),
                                                  [moves](int taken) { return 3 * (moves - taken) >= moves; })),
                   plays);
}

namespace {
void Put(std::ostringstream& out, const std::vector<int>& values) {
    out << ' ' << values.size();
    for (const int value : values) out << ' ' << value;
}

bool Get(std::istringstream& in, std::vector<int>& values) {
    std::size_t size = 0;
    // The size is checked before the list is resized, so a damaged record cannot ask for a huge
    // amount of memory.
    if (!(in >> size) || size > 1'000'000) return false;
    values.resize(size);
    for (int& value : values)
        if (!(in >> value)) return false;
    return true;
}
}  // namespace

std::string LevelTally::Serialise() const {
    std::ostringstream out;
    out << plays << ' ' << won << ' ' << outOfMoves << ' ' << stuck;
    for (const int count : stars) out << ' ' << count;
    Put(out, scores);
    Put(out, movesLeft);
    Put(out, movesTaken);
    Put(out, goalUnmet);
    // The error runs to the end of the line; a line break inside it would end the record early.
    std::string message = error;
    std::replace(message.begin(), message.end(), '\n', ' ');
    out << " |" << message;
    return out.str();
}

std::optional<LevelTally> LevelTally::Deserialise(std::string_view text) {
    // Only numbers and spaces come before the first bar, so any further bar belongs to the error
    // text and is kept.
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    std::istringstream in{std::string(text.substr(0, bar))};
    LevelTally tally;
    if (!(in >> tally.plays >> tally.won >> tally.outOfMoves >> tally.stuck)) return std::nullopt;
    for (int& count : tally.stars)
        if (!(in >> count)) return std::nullopt;
    if (!Get(in, tally.scores) || !Get(in, tally.movesLeft) || !Get(in, tally.movesTaken) || !Get(in, tally.goalUnmet))
        return std::nullopt;
    tally.error = std::string(text.substr(bar + 1));
    return tally;
}
