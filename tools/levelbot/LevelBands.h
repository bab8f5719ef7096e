#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The share of plays each level should be won by, in percent, as a file of lines
//
//   # FIRST-LAST[/STEP]  MIN  MAX     a later line overrides an earlier one for its levels
//   1-400          40  90
//   10-400/10      15  40             every tenth level from 10 on: the hard ones
//   plain 1-30     50 100             the plain player's band, which the careful one's lines leave be
//
// A level no line names has no band and is not checked.
struct LevelBand {
    int first = 1;
    int last = 1;
    int step = 1;
    int min = 0;
    int max = 100;
    int line = 0;
    // For the plain player, not the careful one.
    bool plain = false;

    bool Holds(int level) const { return level >= first && level <= last && (level - first) % step == 0; }
    // The rate the level is tuned towards: the middle of the band.
    int Target() const { return (min + max) / 2; }
};

struct LevelBands {
    std::vector<LevelBand> bands;

    // The band in force for `level` and the player: the last line that names both.
    std::optional<LevelBand> For(int level, bool plain = false) const;

    // One line naming the line and the fault when the text is not such a file.
    static std::variant<LevelBands, std::string> Parse(std::string_view text);
};
