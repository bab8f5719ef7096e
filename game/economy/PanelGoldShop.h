#pragma once
#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "game/frame/PanelBase.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class UIGold;

// The gold shop, over the whole screen: a list the player scrolls, of the piggy bank (from level 7
// on), the next gift pack not bought (or all of them, on asking), six packs of gold and the
// first-purchase gift until it is bought. Everything here is bought for money: a tap asks the host,
// whose answer grants the goods through the reward panel; the shop redraws itself as they arrive.
// Closing it for the 3rd, 6th and 10th time opens the magic wand offer.
class PanelGoldShop : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr const char* kNotAvailable = "Purchases are not available in this version";
    static constexpr float kNoticeTime = 3.f;
    // The desktop store's answer: nothing can be bought here.
    static void ShowNotAvailable();
    static constexpr const char* kExitCountKey = "ExitGoldShopCount";
    // Each shown gift pack takes this much of the list.
    static constexpr float kGiftItemHeight = 433.f;

    engine::Text* piggyBankGoldCountText = nullptr;
    engine::Image* piggyBankButtonImage = nullptr;
    std::array<std::string, 2> piggyBankButtonSprite{"ButtonGrey", "ButtonGreen"};
    std::array<engine::Text*, 6> goldPriceText{};
    std::array<engine::Text*, 6> goldCountText{};
    // The piggy bank, the gift packs, the gold packs, the first-purchase gift and the footer.
    std::array<engine::RectTransform*, 5> goods{};
    engine::RectTransform* scroll = nullptr;
    std::array<engine::GameObject*, 6> giftGoods{};
    bool showAllGift = false;
    engine::GameObject* showMoreButton = nullptr;
    // The shop's own gold display, where the coins of a purchase fly while the shop covers the scene's.
    UIGold* shopGold = nullptr;
    engine::Image* piggyBankCoins = nullptr;

    void Init() override;
    void Enter() override;
    void Close() override;
    void OnEnter() override;
    void ShowPiggyBank();
    void ShowGift();
    void ShowAllGift();
    void ShowGold();
    void ShowPos();
    void EnterPiggyBank();
    void BuyPiggyBank();
    void BuyFirstGift();
    // `index` is the gift pack, 0 to 5.
    void BuyGift(int index);
    // `index` is the product, 1 to 6.
    void BuyGold(int index);

private:
    // The scene's gold display, given back its coin flights when the shop closes.
    engine::Weak<UIGold> sceneGold_;
};
