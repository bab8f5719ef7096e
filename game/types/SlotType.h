/*
 * Board cell kinds as fixed integers, paired with their spelled names so that code can go between
 * value and text.
 */
#pragma once
#include "game/types/EnumNames.h"

// Kind of a board cell.
enum class SlotType : int {
    SlotNull = 0,
    SlotNormal = 1,
    SlotBubble = 2,
};

template <>
struct EnumTable<SlotType> {
    static constexpr std::array<std::pair<SlotType, std::string_view>, 3> entries{{
        {SlotType::SlotNull, "SlotNull"},
        {SlotType::SlotNormal, "SlotNormal"},
        {SlotType::SlotBubble, "SlotBubble"},
    }};
};
