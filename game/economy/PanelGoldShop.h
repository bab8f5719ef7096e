#pragma once
#include <array>

#include "game/frame/PanelBase.h"

namespace engine {
class Text;
}  // namespace engine

// The gold shop: six packs of gold for money. A tap asks the host to buy the pack; the host's answer
// grants it through the reward panel. On the desktop the desktop store answers.
class PanelGoldShop : public PanelBase {
public:
    static constexpr const char* kNotAvailable = "Purchases are not available in this version";
    static constexpr float kNoticeTime = 3.f;

    std::array<engine::Text*, 6> goldPriceText{};
    std::array<engine::Text*, 6> goldCountText{};

    void OnEnter() override;
    void ShowGold();
    // `index` is the product, 1 to 6.
    void BuyGold(int index);
};
