#include "game/economy/RewardGrant.h"

#include "game/data/RewardCredit.h"
#include "game/economy/PanelBonus.h"
#include "game/economy/ShopPurchase.h"
#include "game/platform/SystemNotify.h"

void RewardGrant::Grant(const RewardVector& reward) { PanelBonus::ShowGranted(reward, RewardCredit::Credit(reward)); }

namespace {
// What the host grants, a purchase or a watched video, is credited at once and shown.
[[maybe_unused]] const bool hostHandlersRegistered =
    (SystemNotify::SetPurchaseHandler(&ShopPurchase::Deliver), SystemNotify::SetRewardHandler(&RewardGrant::Grant),
     true);
}  // namespace
