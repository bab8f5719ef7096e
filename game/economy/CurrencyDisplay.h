#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "game/types/PanelType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The look the gold, sliver and life displays share: a rounded bar with the currency's icon at its
// left end, its value inside, and a plus button at its right end that opens the matching shop.
struct CurrencyDisplay {
    static constexpr glm::vec2 kSize{236.f, 72.f};

    engine::Image* icon = nullptr;
    engine::Text* value = nullptr;
    engine::Button* button = nullptr;

    // Lays the display out on `root`, anchored to the top left corner of its parent, `column` bars
    // across and `row` bars down from it (the top right corner is the settings button's).
    static CurrencyDisplay Build(engine::GameObject& root, const std::string& iconSprite, int column, int row);

    // The displays' tap: opens the shop.
    static void OpenShop(PanelType shop);
    // Whether the player has `price` gold; when short, the gold shop opens and nothing is taken.
    static bool HasGoldOrOpensShop(int price);
};
