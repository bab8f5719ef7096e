#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "game/types/TargetType.h"

class ItemBase;
class MatchController;

// The careful player's eye for the goals: what the level still asks for, and how much a group or a
// bomb's blast would do for it. Read afresh before every choice, from what the board shows.
class SimBotGoals {
public:
    explicit SimBotGoals(const MatchController& controller);

    // Whether a match of the colour beside the piece would do it any good.
    using TakesAHit = bool (*)(const ItemBase* item, int colour);

    // Extra worth of tapping `group` (cells of one colour) beyond its size: pieces of a colour still
    // asked for, bubbles it breaks, obstacles of an open goal beside it that the match would hit, a
    // bomb it leaves.
    int GroupBonus(const std::vector<glm::ivec2>& group, TakesAHit takesAHit) const;
    // Worth of firing the bomb at `at` on its own, in the same units as a group's.
    int BlastWorth(glm::ivec2 at) const;
    // The cell of `group` to tap: where the bomb a big group leaves would touch a bomb already on
    // the board, so the two fire together next; else the group's first cell.
    glm::ivec2 BombCell(const std::vector<glm::ivec2>& group) const;

    // A lone bomb is kept for a combination unless firing it is worth this much more than the best
    // group.
    static constexpr int kKeepBombMargin = 6;

private:
    // Pieces still to clear for goals of `kind`, 0 when none is open.
    int Open(TargetType kind) const;
    // Whether hitting or striking `item` counts for an open goal, at once or by what it leaves.
    bool Wanted(const ItemBase* item) const;
    bool BubbleWanted(glm::ivec2 at) const;
    // Worth of one cell that a blast strikes.
    int StruckWorth(glm::ivec2 at) const;

    const MatchController& controller_;
    std::vector<TargetType> kinds_;
    std::vector<int> left_;
};
