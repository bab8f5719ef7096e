/*
 * Credits the stocks before the panel shows, because Credit runs as an argument of ShowGranted.
 */
#include "game/economy/RewardGrant.h"

#include "game/data/RewardCredit.h"
#include "game/economy/PanelBonus.h"
#include "game/economy/ShopPurchase.h"
#include "game/platform/SystemNotify.h"

void RewardGrant::Grant(const RewardVector& reward) { PanelBonus::ShowGranted(reward, RewardCredit::Credit(reward)); }
