/*
 * Maps layer numbers to names and back through one table indexed by the layer number, so the
 * table's order must follow the constants in the header.
 */
#include "engine/render/SortingLayers.h"

#include <array>

namespace engine {
namespace {
constexpr std::array<std::string_view, SortingLayers::Count> kNames = {"Default", "Slot", "Item", "Effect",
                                                                       "Panel",   "Mask", "Tip",  "LoadScene"};
}

std::optional<int> SortingLayers::FromName(std::string_view name) {
    for (int i = 0; i < Count; ++i)
        if (kNames[i] == name) return i;
    return std::nullopt;
}

std::string_view SortingLayers::Name(int layer) { return layer >= 0 && layer < Count ? kNames[layer] : ""; }

}  // namespace engine
