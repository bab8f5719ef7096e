#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The drawing layers, bottom to top. Layers are plain ints so that the game can keep its own enum
// with the same values; the names are what templates and SetLayer-style components spell.
class SortingLayers {
public:
    static constexpr int Default = 0;
    static constexpr int Slot = 1;
    static constexpr int Item = 2;
    static constexpr int Effect = 3;
    static constexpr int Panel = 4;
    static constexpr int Mask = 5;
    static constexpr int Tip = 6;
    static constexpr int LoadScene = 7;
    static constexpr int Count = 8;

    // "Default" .. "LoadScene"; nothing for an unknown name.
    static std::optional<int> FromName(std::string_view name);
    // The name of a layer; "" outside 0..Count-1.
    static std::string_view Name(int layer);
};

}  // namespace engine
