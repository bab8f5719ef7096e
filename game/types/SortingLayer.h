/*
 * Numbers the drawing layers from back to front and pairs the values with the names components
 * use.
 */
#pragma once
#include "game/types/EnumNames.h"

// Drawing layers, bottom to top; components refer to them by member name.
enum class SortingLayer : int {
    Default = 0,
    Slot = 1,
    Item = 2,
    Effect = 3,
    Panel = 4,
    Mask = 5,
    Tip = 6,
    LoadScene = 7,
};

template <>
struct EnumTable<SortingLayer> {
    // The size is spelled out: a larger number than the rows given would compile and leave blank
    // trailing entries.
    static constexpr std::array<std::pair<SortingLayer, std::string_view>, 8> entries{{
        {SortingLayer::Default, "Default"},
        {SortingLayer::Slot, "Slot"},
        {SortingLayer::Item, "Item"},
        {SortingLayer::Effect, "Effect"},
        {SortingLayer::Panel, "Panel"},
        {SortingLayer::Mask, "Mask"},
        {SortingLayer::Tip, "Tip"},
        {SortingLayer::LoadScene, "LoadScene"},
    }};
};
