#pragma once
#include <array>

#include "game/frame/PanelBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// Sells one tool for gold in three quantities. Opened by a tool the player has none of, in the level
// (tools 1 to 4) or on the level information panel (5 to 7).
class PanelToolShop : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr int kOffers = 3;
    // The tool on sale, 1 to 7; set before the panel opens.
    static inline int toolIndex = 1;

    engine::Text* toolName = nullptr;
    std::array<engine::Image*, kOffers> toolImage{};
    std::array<engine::Text*, kOffers> countText{};
    std::array<engine::Text*, kOffers> priceText{};
    std::array<engine::Button*, kOffers> buyButton{};

    void OnEnter() override;
    // Takes the price and adds the quantity in one write, and closes. Too little gold opens the gold
    // shop over this one and takes nothing; a locked tool or a full stock sells nothing.
    void BuyTool(int index);
};
