/*
 * Checks a purchase against the player's stocks before the host is asked for it. Buy looks up the
 * product's reward, lets Check compare it with the stocks, and then refuses with a notice, warns
 * and goes on, or goes straight to the host.
 */
#include "game/economy/ShopPurchase.h"

#include <optional>

#include "game/data/ManagerData.h"
#include "game/frame/ManagerAudio.h"
#include "game/platform/SystemNotify.h"
#include "game/platform/SystemPorting.h"
#include "game/ui/UINotice.h"

namespace {
constexpr const char* kNoticeName = "UIShopNotice";
}

ShopPurchase::Room ShopPurchase::Check(const RewardVector& reward) {
    const ManagerData& data = *ManagerData::Instance();
    if (data.dataGold.GetGoldValue() + reward[RewardIndex::Gold] > DataGold::goldMaxValue) return Room::GoldOver;
    // Tools count from 1 while their entries start at FirstTool, so tool 3 reads entry FirstTool +
    // 2.
    for (int tool = 1; tool <= 7; ++tool)
        if (data.dataTool.GetToolCount(tool) + reward[RewardIndex::FirstTool + tool - 1] > DataTool::toolMaxValue)
            return Room::ToolsOver;
    const DataLife& life = data.dataLife;
    // A pack without lives passes even when the lives are already at their maximum.
    if (reward[RewardIndex::Life] > 0 && life.GetLifeValue() + reward[RewardIndex::Life] > life.GetLifeMaxValue())
        return Room::LivesOver;
    return Room::Fits;
}

bool ShopPurchase::Buy(int product) {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    const std::optional<RewardVector> reward = SystemNotify::ProductReward(product);
    if (!reward) return false;
    switch (Check(*reward)) {
        case Room::GoldOver: UINotice::Show(kNoticeName, kTooMuchGold, kNoticeTime); return false;
        case Room::ToolsOver: UINotice::Show(kNoticeName, kTooManyTools, kNoticeTime); return false;
        // Breaks instead of returning, so the purchase goes ahead after the notice.
        case Room::LivesOver: UINotice::Show(kNoticeName, kLivesFull, kNoticeTime); break;
        case Room::Fits: break;
    }
    SystemPorting::BuyItem(product);
    return true;
}
