#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/types/PlayerAction.h"

struct LevelDocument;

// One action of a kept play, at the frame of the level it took effect in (frames counted from the
// level's start, the first frame after it being 1).
struct ReplayAction {
    long long frame = 0;
    PlayerAction action;
    // A tool is chosen at `frame` and aimed at its cell in this frame.
    long long aimFrame = 0;

    friend bool operator==(const ReplayAction&, const ReplayAction&) = default;
};

// How the kept play ended, when it was decided.
struct ReplayEnding {
    long long frame = 0;
    bool won = false;

    friend bool operator==(const ReplayEnding&, const ReplayEnding&) = default;
};

// Where a replay file is damaged: its line (from 1) and what is wrong there.
struct ReplayError {
    int line = 0;
    std::string fault;

    // One log line: "plays/0007.replay line 4: 'seed x' is not a seed".
    std::string Describe(std::string_view sourceName) const;
};

struct Replay;
using ReplayResult = std::variant<Replay, ReplayError>;

// A play kept to be watched again, as its replay file says it: the level and the very document it
// was played on, the seed, what the player brought into the level, and each action at its frame.
//
//   meadowpop replay 1
//   level 7
//   document 9f86d081884c7d65
//   seed 12345
//   pre-tools 5,7                    (or none)
//   stock 1,2,3,4,5,6,7              (or stored: the data folder's own)
//   gold 300                         (or stored)
//   140 tap 3,4
//   310 tool 2 at 5,6 aimed 326
//   420 shuffle
//   600 offer bought
//   705 offer declined              (or 705 quit: the player left the level)
//   705 result lost
//   end
struct Replay {
    static constexpr int formatVersion = 1;
    // More than any level's moves, tools and offers make.
    static constexpr std::size_t actionsMax = 100000;
    static constexpr long long frameMax = 1'000'000'000;

    int level = 0;
    // DocumentHash of the level document played on.
    std::string documentHash;
    std::uint32_t seed = 0;
    // The pre-level tools (5, 6, 7) chosen, as slots 0 to 2.
    std::array<bool, 3> preTools{};
    // The seven tools' stock at the start, all of them unlocked; none: the data folder's own.
    std::optional<std::array<int, 7>> stock;
    // The gold at the start; none: the data folder's own.
    std::optional<int> gold;
    // In order of their frames.
    std::vector<ReplayAction> actions;
    std::optional<ReplayEnding> ending;

    friend bool operator==(const Replay&, const Replay&) = default;

    // Never throws; a damaged or cut-off text comes back as the error naming its line.
    static ReplayResult Parse(std::string_view text);
    // The replay file; Parse reads back an equal replay.
    std::string ToText() const;

    // Sixteen hex digits that change whenever anything the document says changes.
    static std::string DocumentHash(const LevelDocument& document);
    // Nothing when `document` is the one this play was kept on; else one line naming the level.
    std::optional<std::string> RefusalFor(const LevelDocument& document) const;
};
