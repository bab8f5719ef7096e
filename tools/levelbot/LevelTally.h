#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How one play of a level ended, as the tally needs it.
struct PlayOutcome {
    enum class End { Won, OutOfMoves, Stuck };
    End end = End::Stuck;
    int stars = 0;
    int score = 0;
    int taps = 0;
    // Moves not needed when the goals were met.
    int movesLeft = 0;
    // Per goal of the level, what was still to clear at the end.
    std::vector<int> goalsLeft;
};

// The plays of one level added up; it travels from a worker to the report as one line of text.
struct LevelTally {
    int plays = 0;
    int won = 0;
    int outOfMoves = 0;
    int stuck = 0;
    std::array<int, 4> stars{};
    std::vector<int> scores;
    // Per won play: moves left, and the moves it took.
    std::vector<int> movesLeft;
    std::vector<int> movesTaken;
    // Per goal: the lost plays that left it unmet.
    std::vector<int> goalUnmet;
    // Why the level could not be played, when it could not.
    std::string error;

    void Add(const PlayOutcome& outcome);

    static int Percent(int part, int whole) { return whole ? (100 * part + whole / 2) / whole : 0; }
    int WonPercent() const { return Percent(won, plays); }
    // The range of win rates, in percent, that these plays leave likely at 95 % confidence (the
    // Wilson score interval): a level is off its band only when all of it is.
    std::pair<double, double> WonInterval() const;
    // The score below which `percent` of the plays stayed.
    int ScoreQuantile(int percent) const;
    double MeanMovesLeft() const;
    // The share of plays that would have won with `moves`.
    int WonPercentWithin(int moves) const;
    // The share of plays that would have won with `moves` and a third of them still left.
    int WonPercentWithAThirdLeft(int moves) const;

    std::string Serialise() const;
    static std::optional<LevelTally> Deserialise(std::string_view text);
};
