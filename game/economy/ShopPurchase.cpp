/*
 * Carries a money purchase through its two halves, which run at different times. Buy checks that
 * the goods fit and sends the request; Deliver runs when the answer arrives, takes the waiting
 * request and grants the goods. Stocks can change in between, so Deliver reads the goods afresh
 * and fits the piggy bank's gold to the room left then.
 */
#include "game/economy/ShopPurchase.h"

#include <algorithm>
#include <string>

#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "game/data/ManagerData.h"
#include "game/economy/ProductCatalogue.h"
#include "game/economy/RewardGrant.h"
#include "game/frame/ManagerAudio.h"
#include "game/platform/SystemPorting.h"
#include "game/ui/UINotice.h"

namespace {
constexpr const char* kNoticeName = "UIShopNotice";
}

ShopPurchase::Room ShopPurchase::Check(const RewardVector& reward) {
    const ManagerData& data = *ManagerData::Instance();
    // Landing exactly on the maximum still fits; only going past it is refused.
    if (data.dataGold.GetGoldValue() + reward[RewardIndex::Gold] > DataGold::goldMaxValue) return Room::GoldOver;
    for (int tool = 1; tool <= 7; ++tool)
        if (data.dataTool.GetToolCount(tool) + reward[RewardIndex::FirstTool + tool - 1] > DataTool::toolMaxValue)
            return Room::ToolsOver;
    const DataLife& life = data.dataLife;
    // A pack without lives skips this test, so full lives bring no notice for it.
    if (reward[RewardIndex::Life] > 0 && life.GetLifeValue() + reward[RewardIndex::Life] > life.GetLifeMaxValue())
        return Room::LivesOver;
    return Room::Fits;
}

bool ShopPurchase::Buy(int product) {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    const Product* bought = ProductCatalogue::Find(product);
    if (!bought) return false;
    switch (Check(ProductCatalogue::Goods(*bought))) {
        case Room::GoldOver: UINotice::Show(kNoticeName, kTooMuchGold, kNoticeTime); return false;
        case Room::ToolsOver: UINotice::Show(kNoticeName, kTooManyTools, kNoticeTime); return false;
        // Breaks out of the switch where the two cases above return: the purchase still goes
        // ahead.
        case Room::LivesOver: UINotice::Show(kNoticeName, kLivesFull, kNoticeTime); break;
        case Room::Fits: break;
    }
    SystemPorting::BuyItem(product);
    return true;
}

void ShopPurchase::Deliver(int product) {
    const Product* bought = ProductCatalogue::Find(product);
    if (!bought) {
        engine::Log::Error("notifyItemBought: ignored, no product " + std::to_string(product));
        return;
    }
    ManagerData& data = *ManagerData::Instance();
    DataGold& gold = data.dataGold;
    // The request is taken with the goods: a doubled answer, or one nobody asked for, grants nothing.
    engine::Prefs::Transaction purchase;
    if (!data.dataPurchase.TakeWaiting(product)) {
        engine::Log::Error("notifyItemBought: ignored, no purchase of product " + std::to_string(product) +
                           " is waiting");
        return;
    }
    RewardVector goods = ProductCatalogue::Goods(*bought);
    switch (bought->kind) {
        case ProductKind::GiftPack: gold.SetGiftBought(bought->pack); break;
        // Gold won since the request may leave the cap no room for all of the piggy bank: what does
        // not fit stays in it rather than being lost.
        case ProductKind::PiggyBank:
            // With room for 100 and 420 in the bank, 100 is paid and 320 stays. Gold already past
            // the cap would make the room negative, which the clamp turns into 0.
            goods[RewardIndex::Gold] =
                std::clamp(DataGold::goldMaxValue - gold.GetGoldValue(), 0, goods[RewardIndex::Gold]);
            break;
        case ProductKind::FirstPurchaseGift: engine::Prefs::SetInt("IsFirstGiftBought", 1); break;
        case ProductKind::GoldPack:
        case ProductKind::MagicWandPack:
        case ProductKind::MonsterGift: break;
    }
    RewardGrant::Grant(goods);
    // The piggy bank gives up exactly the gold it paid.
    if (bought->kind == ProductKind::PiggyBank) gold.ChangePiggyBankGoldValue(-goods[RewardIndex::Gold]);
    // Invoked last, once the flag is set and the goods are credited, so listeners see the finished
    // purchase.
    if (bought->kind == ProductKind::FirstPurchaseGift) gold.OnChangeGiftType.Invoke();
}
