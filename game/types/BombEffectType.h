/*
 * Defines the blasts a bomb can fire and the table that ties them to their names.
 */
#pragma once
#include "game/types/EnumNames.h"

// The blast a bomb fires: 1 to 4 single blasts, 5 to 11 combined ones.
enum class BombEffectType : int {
    // The first four match BombType in both name and value. Numbering starts at 1, so EnumFromInt
    // gives nothing for 0.
    BombLine = 1,
    BombRow = 2,
    BombCircle = 3,
    BombColor = 4,
    BombLine_Row = 5,
    BombCircle_Line = 6,
    BombCircle_Circle = 7,
    BombColor_Line = 8,
    BombColor_Row = 9,
    BombColor_Circle = 10,
    BombColor_Color = 11,
};

template <>
struct EnumTable<BombEffectType> {
    // Combined names have one fixed order: "BombLine_Row" is found, "BombRow_Line" is not. Keep
    // the count equal to the rows, since a blank row would make 0 pass as a member.
    static constexpr std::array<std::pair<BombEffectType, std::string_view>, 11> entries{{
        {BombEffectType::BombLine, "BombLine"},
        {BombEffectType::BombRow, "BombRow"},
        {BombEffectType::BombCircle, "BombCircle"},
        {BombEffectType::BombColor, "BombColor"},
        {BombEffectType::BombLine_Row, "BombLine_Row"},
        {BombEffectType::BombCircle_Line, "BombCircle_Line"},
        {BombEffectType::BombCircle_Circle, "BombCircle_Circle"},
        {BombEffectType::BombColor_Line, "BombColor_Line"},
        {BombEffectType::BombColor_Row, "BombColor_Row"},
        {BombEffectType::BombColor_Circle, "BombColor_Circle"},
        {BombEffectType::BombColor_Color, "BombColor_Color"},
    }};
};
